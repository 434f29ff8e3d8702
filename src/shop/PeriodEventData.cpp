/*
 * Works out the seasonal sale windows from the current year and keeps a bought mark for each
 * event. Both the date getters and the search for the current event go through WindowOf, so they
 * agree on the dates.
 */
#include "shop/PeriodEventData.h"

namespace Fizzgrove {
namespace {

struct Window {
  DateTime start;
  DateTime end;
};

Window WindowOf(PeriodEvent period) {
  const DateTime now = Clock::Now();
  // The end is exclusive, so December 30 is the last full day. Both windows lie within one
  // calendar year, which taking both years from now depends on.
  if (period == PeriodEvent::Christmas) return {{now.Year(), 12, 20}, {now.Year(), 12, 31}};
  if (period == PeriodEvent::Valentine) return {{now.Year(), 2, 12}, {now.Year(), 2, 22}};
  // An empty window, since start equals end.
  return {now, now};
}

std::string BoughtKey(PeriodEvent period) { return "BuyPackage" + std::string(EnumName(period)); }

}  // namespace

DateTime PeriodEventData::GetPeriodStartDateTime(PeriodEvent period) { return WindowOf(period).start; }

DateTime PeriodEventData::GetPeriodEndDateTime(PeriodEvent period) { return WindowOf(period).end; }

PeriodEvent PeriodEventData::GetCurrentPeriodEvent() {
  for (const PeriodEvent period : {PeriodEvent::Christmas, PeriodEvent::Valentine}) {
    const Window window = WindowOf(period);
    if (window.start <= Clock::Now() && Clock::Now() < window.end) return period;
  }
  return PeriodEvent::None;
}

bool PeriodEventData::AlreadyBuyPeriodEventPack(PeriodEvent period) {
  return Prefs::Protected().GetBool(BoughtKey(period));
}

void PeriodEventData::SetBuyPeriodEventPack(PeriodEvent period) { Prefs::Protected().SetBool(BoughtKey(period), true); }

}  // namespace Fizzgrove
