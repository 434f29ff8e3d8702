/*
 * Works on borrowed views of bytes and gives back new strings, except for Trim and LettersWithin,
 * whose results may point into the caller's text and must not outlive it. White space is the four
 * ASCII characters of kSpaces, and case changes touch ASCII letters alone, so no locale has a say.
 * The number parsers share ToNumber, which reports failure as an empty optional.
 */
#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace engine::Strings {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";

template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so one plus is dropped here. In "+-5" it is kept, which
  // makes the parse fail.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string Shifted(std::string_view text, char first, char last, int by) {
  std::string result(text);
  for (char& letter : result) {
    if (letter >= first && letter <= last) letter = static_cast<char>(letter + by);
  }
  return result;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return "";
  return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // Runs once more when start equals the size, which yields the empty piece after a final
  // separator: "a," gives "a" and "".
  for (std::size_t start = 0; start <= text.size();) {
    const auto end = std::min(text.find(separator, start), text.size());
    pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  for (auto start = text.find_first_not_of(kSpaces); start != std::string_view::npos;) {
    const auto end = text.find_first_of(kSpaces, start);
    words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(kSpaces, end);
  }
  return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at the start each time and never use up the text.
  while (!from.empty()) {
    const auto at = text.find(from);
    if (at == std::string_view::npos) break;
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string Lower(std::string_view text) { return Shifted(text, 'A', 'Z', 'a' - 'A'); }
std::string Upper(std::string_view text) { return Shifted(text, 'a', 'z', 'A' - 'a'); }

std::optional<int> ToInt(std::string_view text) { return ToNumber<int>(text); }
std::optional<std::int64_t> ToLong(std::string_view text) { return ToNumber<std::int64_t>(text); }
std::optional<float> ToFloat(std::string_view text) { return ToNumber<float>(text); }
std::optional<double> ToDouble(std::string_view text) { return ToNumber<double>(text); }

std::u32string Decode(std::string_view utf8) {
  std::u32string result;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[at++]);
    const int length = std::countl_one(lead);
    // Keeps the payload of the lead byte: 0xE2 has three leading ones, so the mask 0x0F leaves 2,
    // and the bytes 0x82 and 0xAC then make it 0x20AC.
    char32_t code = lead & (0x7f >> length);
    int missing = std::max(length - 1, 0);
    // A byte that does not continue the letter ends the loop without being used up, so it starts
    // the next letter.
    for (; missing > 0 && at < utf8.size() && (utf8[at] & 0xc0) == 0x80; --missing)
      code = code << 6 | (utf8[at++] & 0x3f);
    result.push_back(length == 1 || length > 4 || missing > 0 ? U'\ufffd' : code);
  }
  return result;
}

std::string_view LettersWithin(std::string_view utf8, std::size_t bytes) {
  if (utf8.size() <= bytes) return utf8;
  // A letter goes on in bytes of the form 10xxxxxx; the byte after the cut must not be one of them.
  while (bytes > 0 && (static_cast<unsigned char>(utf8[bytes]) & 0xc0) == 0x80) --bytes;
  // For a single letter of two bytes and a limit of 1, the cut falls back to 0 and the result is
  // empty.
  return utf8.substr(0, bytes);
}

std::string FillFields(std::string_view pattern, fmt::format_args values) {
  try {
    return fmt::vformat(pattern, values);
  } catch (const fmt::format_error&) {
    return std::string(pattern);
  }
}

}  // namespace engine::Strings
