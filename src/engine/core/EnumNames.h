#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

namespace detail {

// The compiler spells the member in the function's own name, and writes a cast for a value that has none.
template <auto kValue>
constexpr std::string_view MemberName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_prefix(text.find("kValue = ") + 9);
  text = text.substr(0, text.find_first_of(";]"));
  return text.find(')') == std::string_view::npos ? text.substr(text.rfind(':') + 1) : std::string_view();
}

template <class E, int kFirst, int... kOffsets>
constexpr auto MemberNames(std::integer_sequence<int, kOffsets...>) {
  return std::array{MemberName<static_cast<E>(kFirst + kOffsets)>()...};
}

template <class E, int kFirst, int kLast>
inline constexpr auto kMemberNames = MemberNames<E, kFirst>(std::make_integer_sequence<int, kLast - kFirst + 1>());

}  // namespace detail

// The name of an `enum class` member whose value lies in [kFirst, kLast]; empty for any other value. Each use compiles
// a table, so wrap a large enumeration in one function of its own .cpp file: `return EnumName<-1, 149>(type);`
template <int kFirst = -1, int kLast = 63, class E>
std::string_view EnumName(E value) {
  const int number = static_cast<int>(value);
  return number < kFirst || number > kLast ? std::string_view()
                                           : detail::kMemberNames<E, kFirst, kLast>[number - kFirst];
}

template <class E, int kFirst = -1, int kLast = 63>
std::optional<E> ParseEnum(std::string_view name) {
  for (int number = kFirst; number <= kLast && !name.empty(); ++number) {
    if (detail::kMemberNames<E, kFirst, kLast>[number - kFirst] == name) return static_cast<E>(number);
  }
  return std::nullopt;
}

}  // namespace engine
