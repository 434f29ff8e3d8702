#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace engine {

// Text helpers that behave the same in every locale.
namespace Strings {

std::string_view Trim(std::string_view text);
// Keeps empty pieces, so the result is never empty.
std::vector<std::string> Split(std::string_view text, char separator);
// The pieces between runs of white space.
std::vector<std::string> Words(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string Lower(std::string_view text);
std::string Upper(std::string_view text);

// The whole text must be the number, but for surrounding white space. Floats must be finite.
std::optional<int> ToInt(std::string_view text);
std::optional<std::int64_t> ToLong(std::string_view text);
std::optional<float> ToFloat(std::string_view text);
std::optional<double> ToDouble(std::string_view text);

// Invalid bytes become U+FFFD.
std::u32string Decode(std::string_view utf8);
// The longest start of the text of at most `bytes` bytes that splits no letter.
std::string_view LettersWithin(std::string_view utf8, std::size_t bytes);

std::string FillFields(std::string_view pattern, fmt::format_args values);
// Fills the {0}, {1} of a pattern known only at run time, such as a translated text. A bad pattern comes back
// unchanged.
std::string Format(std::string_view pattern, const auto&... values) {
  return FillFields(pattern, fmt::make_format_args(values...));
}

}  // namespace Strings
}  // namespace engine
