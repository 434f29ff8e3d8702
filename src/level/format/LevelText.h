#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The small steps that all readers of level text share. Level text comes from a server, so none of them trusts it.
namespace Fizzgrove::LevelText {

// The largest weight that a colour, drop or bring-down kind may have. It keeps sums and draw lists small.
inline constexpr int kMaxWeight = 100'000;

// Every part between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

// The parts that are not empty, joined by the separator.
std::string JoinFilled(const std::vector<std::string>& parts, char separator);

// The text from `start` on; empty when the text is shorter.
std::string_view From(std::string_view text, size_t start);

std::optional<int> ParseInt(std::string_view text);

// 0 for anything that is not an integer.
int ToInt(std::string_view text);

// The value of the character at `index` when there is one and it is a digit.
std::optional<int> DigitAt(std::string_view text, size_t index);

// Stores a weight, unless it is negative or above kMaxWeight.
void ReadWeight(std::string_view text, int& weight);

// Logs that `item` is left out of the level.
void WarnSkipped(std::string_view what, std::string_view item);

}  // namespace Fizzgrove::LevelText
