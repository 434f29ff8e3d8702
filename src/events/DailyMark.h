#pragma once

#include <string_view>
#include "data/StoredTime.h"
#include "frame/Prelude.h"

namespace Fizzgrove {

// The local time at which a once-a-day thing last happened, as kept in a plain preference.
namespace DailyMark {

// A missing or unreadable mark reads as yesterday, so the thing is due.
inline DateTime Load(std::string_view key) {
  return StoredTime::Parse(Prefs::Plain().GetString(key)).value_or(Clock::Now().AddDays(-1));
}

// Stores the present time, and answers it.
inline DateTime SetToNow(std::string_view key) {
  const DateTime now = Clock::Now();
  Prefs::Plain().SetString(key, StoredTime::ToInvariantText(now));
  return now;
}

}  // namespace DailyMark

}  // namespace Fizzgrove
