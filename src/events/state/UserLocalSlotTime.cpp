/*
 * Keeps the daily free spin and offer of a slot event in one preference string. Load reads both
 * flags and saves at once, which stamps the present time. Tick measures from that stamp to bring
 * both back on a new day.
 */
#include "events/state/UserLocalSlotTime.h"

#include "data/StoredTime.h"

namespace Fizzgrove {
namespace {

// The day of the month catches a midnight between 23:00 and 01:00, two hours apart. The full-day
// test catches the 5th of one month against the 5th of the next.
bool IsAnotherDaySince(DateTime saved) {
  const DateTime now = Clock::UtcNow();
  return (now - saved).TotalDays() >= 1 || now.Day() != saved.Day();
}

}  // namespace

// Stored as "time_freeSpin_specialOffer". A value of another day, or one that cannot be read, counts as absent.
void UserLocalSlotTime::Load() {
  IsFreeSpin = IsSpecialShop = true;
  const std::vector<std::string> parts = Strings::Split(Prefs::Plain().GetString(prefKey_), '_');
  if (parts.size() == 3 && !IsAnotherDaySince(StoredTime::Parse(parts[0]).value_or(DateTime()))) {
    IsFreeSpin = Strings::ToInt(parts[1]) != 0;
    IsSpecialShop = Strings::ToInt(parts[2]) != 0;
  }
  Save();
}

void UserLocalSlotTime::Save() {
  LocalSaveTime = Clock::UtcNow();
  Prefs::Plain().SetString(prefKey_,
                           fmt::format("{}_{:d}_{:d}", StoredTime::ToText(LocalSaveTime), IsFreeSpin, IsSpecialShop));
}

void UserLocalSlotTime::Tick() {
  const DateTime now = Clock::UtcNow();
  if (now > EndTime || now < StartTime) {
    IsEventOn = false;
    RemainTime = 0;
    return;
  }
  RemainTime = (EndTime - now).TotalSeconds();
  // This renewal is held in memory until the next Save moves the stamp.
  if (!IsFreeSpin && IsAnotherDaySince(LocalSaveTime)) IsFreeSpin = IsSpecialShop = true;
}

void UserLocalSlotTime::UpdateFreeSpin(bool available) {
  IsFreeSpin = available;
  Save();
}

std::string UserLocalSlotTime::GetRemainFreeTimeToString() const {
  const DateTime next = LocalSaveTime.AddDays(1);
  if (IsFreeSpin || EndTime <= next) return {};
  const TimeSpan left = std::max(next.Date() - Clock::UtcNow(), TimeSpan());
  return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

}  // namespace Fizzgrove
