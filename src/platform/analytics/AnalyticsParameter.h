#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace platform {

using AnalyticsValue = std::variant<std::int64_t, std::string, double>;

// One named value of an event for the app-analytics service.
struct AnalyticsParameter {
  std::string name;
  AnalyticsValue value;
};

}  // namespace platform
