/*
 * Works out which season's wheel is on by comparing the clock with fixed dates, or by asking the
 * Christmas manager. The fixed dates are built from the current year, so such a period has to
 * start and end within one calendar year.
 */
#include "events/wheels/SeasonSpinEventData.h"

#include "events/christmas/IChristmasEventManager.h"

namespace Fizzgrove {

SeasonSpinEvent SeasonSpinEventData::GetCurrentEvent() const {
  // The order decides when periods overlap: Black Friday hides Christmas, and Christmas hides
  // Valentine.
  if (IsInPeriod(SeasonSpinEvent::BlackFriday)) return SeasonSpinEvent::BlackFriday;
  if (_christmasEventManager->IsEventOn()) return SeasonSpinEvent::Christmas;
  return IsInPeriod(SeasonSpinEvent::Valentine) ? SeasonSpinEvent::Valentine : SeasonSpinEvent::None;
}

DateTime SeasonSpinEventData::GetPeriodStartDateTime(SeasonSpinEvent event) const {
  const DateTime now = Clock::Now();
  if (event == SeasonSpinEvent::BlackFriday) return {now.Year(), 11, 27};
  if (event == SeasonSpinEvent::Valentine) return {now.Year(), 2, 12};
  return event == SeasonSpinEvent::Christmas ? Clock::ToLocal(_christmasEventManager->GetStartEventTime()) : now;
}

DateTime SeasonSpinEventData::GetPeriodEndDateTime(SeasonSpinEvent event) const {
  const DateTime now = Clock::Now();
  // The end is exclusive, so December 4 is the last day.
  if (event == SeasonSpinEvent::BlackFriday) return {now.Year(), 12, 5};
  if (event == SeasonSpinEvent::Valentine) return {now.Year(), 2, 22};
  return event == SeasonSpinEvent::Christmas ? Clock::ToLocal(_christmasEventManager->GetEndEventTime()) : now;
}

bool SeasonSpinEventData::IsRewardableLevel(int level, int currentUserLevel) {
  // At user level 25, level 25 still counts. At 26 it no longer does, and level 30 fails on its
  // last digit.
  return level >= currentUserLevel && level % 10 == 5;
}

bool SeasonSpinEventData::IsInPeriod(SeasonSpinEvent event) const {
  const DateTime now = Clock::Now();
  return GetPeriodStartDateTime(event) <= now && now < GetPeriodEndDateTime(event);
}

}  // namespace Fizzgrove
