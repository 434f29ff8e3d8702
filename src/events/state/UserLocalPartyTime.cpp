/*
 * Keeps a player's party time progress, alert time and daily ad allowance in the preferences. Load
 * restores them and writes them back at once; Tick updates the countdown and refills the allowance
 * when the UTC date changes.
 */
#include "events/state/UserLocalPartyTime.h"

#include "data/StoredTime.h"
#include "events/season/ServerDataPartyTime.h"

namespace Fizzgrove {

UserLocalPartyTime::UserLocalPartyTime(const ServerDataPartyTime* serverData)
    : _maxAvailableAdCountForKeepGoalCount(serverData ? serverData->MaxAvailableAdCountForKeepGoalCount() : 0) {}

// Stored as "alertTime_goalCount".
void UserLocalPartyTime::Load() {
  // Comes first because Save below also writes the allowance, and would otherwise overwrite the
  // stored count with unloaded values.
  LoadAdAllowance();
  const std::vector<std::string> parts = Strings::Split(Prefs::Plain().GetString(LOCALDATA_PARTYTIME), '_');
  if (parts.size() < 2) {
    IsViewAlert = true;
    AchievementGoalCount = 1;  // A newcomer's first point is a present.
  } else {
    // An unreadable time counts as now, which holds the alert back for a full 24 hours.
    ViewAlertTime = StoredTime::Parse(parts[0]).value_or(Clock::UtcNow());
    IsViewAlert = (Clock::UtcNow() - ViewAlertTime).TotalDays() >= 1;
    AchievementGoalCount =
        std::clamp(Strings::ToInt(parts[1]).value_or(0), 0, ServerDataPartyTime::MaxAchievementGoalCount);
  }
  Save();
}

void UserLocalPartyTime::Save() {
  Prefs::Plain().SetString(LOCALDATA_PARTYTIME,
                           fmt::format("{}_{}", StoredTime::ToText(ViewAlertTime), AchievementGoalCount));
  SaveAdAllowance();
}

void UserLocalPartyTime::Clear() {
  AchievementGoalCount = 0;
  Save();
}

void UserLocalPartyTime::Tick() {
  const DateTime now = Clock::UtcNow();
  if (now > EndTime) IsEventOn = false;
  RemainTime = std::max((EndTime - now).TotalSeconds(), 0.0);
  if (IsRefillDue()) ResetAvailableAdCountForKeepGoalCount();
}

void UserLocalPartyTime::SetViewAlertTime(DateTime time) {
  IsViewAlert = false;
  ViewAlertTime = time;
}

void UserLocalPartyTime::ResetAvailableAdCountForKeepGoalCount() {
  AvailableAdCountForKeepGoalCount = _maxAvailableAdCountForKeepGoalCount;
  // Without this stamp the refill would stay due and every tick would restore the full allowance.
  LastDataResetTime = Clock::UtcNow();
  SaveAdAllowance();
}

// Compares dates, not elapsed time: a reset at 23:59 is due again two minutes later, at 00:01.
bool UserLocalPartyTime::IsRefillDue() const { return LastDataResetTime.Date() < Clock::UtcNow().Date(); }

void UserLocalPartyTime::LoadAdAllowance() {
  LastDataResetTime = StoredTime::FromBinaryUtc(Prefs::Plain().GetLong(LastDataResetTimeKey));
  // With nothing stored yet, the player starts with the full allowance.
  AvailableAdCountForKeepGoalCount = Prefs::Plain().GetInt(KeepGoalCountKey, _maxAvailableAdCountForKeepGoalCount);
  if (IsRefillDue()) ResetAvailableAdCountForKeepGoalCount();
}

void UserLocalPartyTime::SaveAdAllowance() const {
  Prefs::Plain().SetLong(LastDataResetTimeKey, StoredTime::ToBinaryUtc(LastDataResetTime));
  Prefs::Plain().SetInt(KeepGoalCountKey, AvailableAdCountForKeepGoalCount);
}

}  // namespace Fizzgrove
