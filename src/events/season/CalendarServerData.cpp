#include "events/season/CalendarServerData.h"

#include <chrono>

namespace Fizzgrove {
namespace {

// Nothing for a day that this year does not have.
std::optional<DateTime> DayOfThisYear(int month, int day) {
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const int year = Clock::UtcNow().Year();
  if (!(std::chrono::year(year) / month / day).ok()) return std::nullopt;
  return DateTime(year, month, day);
}

}  // namespace

bool CalendarServerData::IsEventTime() const {
  const DateTime now = Clock::UtcNow();
  return HasOpenRow() && StartTime < now && now <= EndTime;
}

// A window with an impossible start or end stays shut.
void CalendarServerData::SetStartTime() {
  if (SpecEvent) StartTime = DayOfThisYear(SpecEvent->start_month, SpecEvent->start_day).value_or(DateTime::Max());
}

void CalendarServerData::SetEndTime() {
  if (SpecEvent) EndTime = DayOfThisYear(SpecEvent->end_month, SpecEvent->end_day).value_or(DateTime());
}

}  // namespace Fizzgrove
