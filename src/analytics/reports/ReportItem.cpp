/*
 * Turns one report entry into analytics parameters. The constructors here wrap a name and its
 * value in a list of one; AppendTo visits whichever alternative the item holds and moves the
 * resulting parameters to the end of the caller's list, after what is already there.
 */
#include "analytics/reports/ReportItem.h"

#include "analytics/AppEventCommonParameters.h"

namespace Fizzgrove {

ReportItem::ReportItem(const char* name, int value) : item_(Parameters{{name, std::int64_t{value}}}) {}
ReportItem::ReportItem(const char* name, float value) : item_(Parameters{{name, double{value}}}) {}
// Copies the text, so the view need not outlive this call.
ReportItem::ReportItem(const char* name, std::string_view value) : item_(Parameters{{name, std::string(value)}}) {}

void ReportItem::AppendTo(Parameters& parameters, int gid) const {
  using Common = AppEventCommonParameters;
  struct Expand {
    Parameters operator()(ParamType type) const { return {Common::SetParamAnalytics(type)}; }
    Parameters operator()(ParamTypeIncGID type) const { return {Common::SetParamAnalyticsIncGID(type, gid)}; }
    Parameters operator()(std::span<const ParamType> set) const { return Common::SetCommonAnalyticsParamList(set); }
    // Hands out a copy, so that an item can be appended more than once.
    Parameters operator()(const Parameters& own) const { return own; }
    int gid;
  };
  for (auto& parameter : std::visit(Expand{gid}, item_)) parameters.push_back(std::move(parameter));
}

}  // namespace Fizzgrove
