#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/core.h>

// Numbers that come from outside the program (tables, replies, files, settings) are held to what the game can use
// where they enter, and balances never wrap.
namespace engine {

// The sum, held at the ends of the type's range instead of wrapping.
template <std::integral T>
constexpr T SaturatingAdd(T a, T b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// The difference, held at the ends of the type's range instead of wrapping.
template <std::integral T>
constexpr T SaturatingSubtract(T a, T b) {
  T difference{};
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// The closed range of the values that the game can use for a number.
template <class T>
struct Bounds {
  T least, most;
  constexpr bool Holds(T value) const { return least <= value && value <= most; }
};

namespace detail {
// One warning for each source, field and value in a run, so that a table that is read again and again does not flood
// the log; after a few hundred, the rest are held quietly.
void WarnOutOfRange(std::string_view source, std::string_view field, const std::string& value, const std::string& used);
}  // namespace detail

// `value` when the range holds it, otherwise the nearest end of the range (the least for a float that is not a
// number). Out of range, it logs where the number came from, its field and its value.
template <class T>
requires std::is_arithmetic_v<T> T Bounded(std::string_view source, std::string_view field, T value,
                                           Bounds<std::type_identity_t<T>> range) {
  if (range.Holds(value)) return value;
  const T used = value > range.most ? range.most : range.least;
  detail::WarnOutOfRange(source, field, fmt::format("{}", value), fmt::format("{}", used));
  return used;
}

// The same, but a value out of range gives `fallback`: for numbers such as ids, whose neighbours mean something else.
template <class T>
requires std::is_arithmetic_v<T> T BoundedOr(std::string_view source, std::string_view field, T value,
                                             Bounds<std::type_identity_t<T>> range, std::type_identity_t<T> fallback) {
  if (range.Holds(value)) return value;
  detail::WarnOutOfRange(source, field, fmt::format("{}", value), fmt::format("{}", fallback));
  return fallback;
}

// A wider number that must fit an int of the given range, such as a count read as 64 bits.
inline int BoundedInt(std::string_view source, std::string_view field, std::int64_t value, Bounds<int> range) {
  return static_cast<int>(Bounded<std::int64_t>(source, field, value, {range.least, range.most}));
}

}  // namespace engine
