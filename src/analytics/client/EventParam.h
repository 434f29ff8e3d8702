#pragma once

#include <any>
#include <optional>
#include <string>

namespace Kestrel::Analytics {

// One parameter of an in-house event: a key with a text, a number or neither.
struct EventParam {
  static constexpr int DecimalPlaceLimit = 6;

  EventParam() = default;
  EventParam(std::string key, std::string text) : Key(std::move(key)), StringValue(std::move(text)) {}
  EventParam(std::string key, int number) : Key(std::move(key)), NumericValue(number) {}
  // Rounds to DecimalPlaceLimit places, halves to even.
  EventParam(std::string key, double number);

  static EventParam OptionalText(std::string key, std::optional<std::string> text);
  // Takes a text, an int, a float or a double; anything else gives a key without a value.
  static EventParam FromAny(std::string key, const std::any& value);

  std::optional<std::string> Key;
  std::optional<std::string> StringValue;
  std::optional<double> NumericValue;
};

}  // namespace Kestrel::Analytics
