#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "analytics/ParamType.h"
#include "platform/analytics/AnalyticsParameter.h"

namespace Fizzgrove {

// One entry in the description of an upper-case report: a common parameter, a set of them, or a name with its value.
// The conversions are implicit so that a report reads as a plain list.
class ReportItem {
 public:
  using Parameters = std::vector<platform::AnalyticsParameter>;

  ReportItem(ParamType common) : item_(common) {}
  ReportItem(ParamTypeIncGID levelBound) : item_(levelBound) {}
  template <std::size_t N>
  ReportItem(const ParamType (&set)[N]) : item_(std::span<const ParamType>(set)) {}
  ReportItem(Parameters own) : item_(std::move(own)) {}
  ReportItem(const char* name, int value);
  ReportItem(const char* name, float value);
  ReportItem(const char* name, std::string_view value);

  void AppendTo(Parameters& parameters, int gid) const;

 private:
  std::variant<ParamType, ParamTypeIncGID, std::span<const ParamType>, Parameters> item_;
};

}  // namespace Fizzgrove
