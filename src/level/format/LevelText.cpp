/*
 * Cuts level text into parts and turns them into numbers, with a fallback for malformed input
 * instead of an exception. ReadWeight builds on ToInt, which builds on ParseInt. The views that
 * Split and From return point into the caller's text, which must outlive them.
 */
#include "level/format/LevelText.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"

namespace Fizzgrove::LevelText {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    parts.push_back(text.substr(0, end));
  }
  // The rest after the last separator is a part too, so "a::b" gives three parts and empty text
  // gives one empty part.
  parts.push_back(text);
  return parts;
}

std::string JoinFilled(const std::vector<std::string>& parts, char separator) {
  std::string text;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!text.empty()) text += separator;
    text += part;
  }
  return text;
}

// substr throws when the start lies beyond the end, hence the clamp.
std::string_view From(std::string_view text, size_t start) { return text.substr(std::min(start, text.size())); }

std::optional<int> ParseInt(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // In blank text both searches return npos: From clamps the first to the end, and adding 1 wraps
  // the second to 0, so the text becomes empty and parsing fails.
  text = From(text, text.find_first_not_of(kBlanks));
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  // from_chars takes no plus sign. The digit check keeps "+-5" from being read as -5.
  if (text.starts_with('+') && DigitAt(text, 1)) text.remove_prefix(1);

  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Trailing characters, as in "12a", and numbers too large for an int both fail.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

int ToInt(std::string_view text) { return ParseInt(text).value_or(0); }

std::optional<int> DigitAt(std::string_view text, size_t index) {
  if (index >= text.size() || text[index] < '0' || text[index] > '9') return std::nullopt;
  return text[index] - '0';
}

void ReadWeight(std::string_view text, int& weight) {
  const int value = ToInt(text);
  // A refused weight leaves the old value in place, but text that is no number counts as 0 and is
  // stored.
  if (value < 0 || value > kMaxWeight) return WarnSkipped("weight", text);
  weight = value;
}

void WarnSkipped(std::string_view what, std::string_view item) {
  constexpr size_t kShownLength = 40;
  engine::Log::Warning("level data: {} \"{}\" is out of range and skipped", what, item.substr(0, kShownLength));
}

}  // namespace Fizzgrove::LevelText
