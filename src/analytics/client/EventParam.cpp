/*
 * Turns loosely typed values into event parameters, with fractional numbers rounded to a fixed
 * number of places.
 */
#include "analytics/client/EventParam.h"

#include <cmath>

namespace Kestrel::Analytics {

EventParam::EventParam(std::string key, double number) : Key(std::move(key)) {
  // With six places, 0.1234567 becomes 123456.7, rounds to 123457 and ends as 0.123457.
  const double scale = std::pow(10.0, DecimalPlaceLimit);
  NumericValue = std::nearbyint(number * scale) / scale;
}

EventParam EventParam::OptionalText(std::string key, std::optional<std::string> text) {
  EventParam parameter;
  parameter.Key = std::move(key);
  parameter.StringValue = std::move(text);
  return parameter;
}

// any_cast needs the exact stored type, so a bool or a long matches none of these and ends as a
// key without a value. A float goes through the rounding constructor too.
EventParam EventParam::FromAny(std::string key, const std::any& value) {
  if (const auto* text = std::any_cast<std::string>(&value)) return {key, *text};
  if (const auto* text = std::any_cast<const char*>(&value)) return {key, *text};
  if (const auto* number = std::any_cast<int>(&value)) return {key, *number};
  if (const auto* number = std::any_cast<float>(&value)) return {key, *number};
  if (const auto* number = std::any_cast<double>(&value)) return {key, *number};
  return OptionalText(key, std::nullopt);
}

}  // namespace Kestrel::Analytics
