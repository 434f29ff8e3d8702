#include "events/season/ServerDataPartyTime.h"

#include <cmath>
#include "data/PlayerDataManager.h"
#include "data/StoredTime.h"

namespace Fizzgrove {
namespace {

// The hours that the event runs for and rests between two runs, as long as any event's window.
constexpr Bounds<int> kPartyHoursRange{0, kEventDaysRange.most * 24};
// A rest of 0 hours makes the event endless, so a rest out of range is the usual hour instead of none.
constexpr int kUsualCoolHours = 1;

}  // namespace

bool ServerDataPartyTime::IsEventTime() const {
  if (!_partyTimeOnOff || PlayerDataManager::Instance().CurrentLevelNo <= _partyTimeStartLevel) return false;
  if (IsUnLimit()) return true;
  const double hours = (Clock::UtcNow() - StartTime).TotalHours();
  return hours > 0 && std::fmod(hours, CycleHours()) < _partyTimeProgressTime;
}

// The start of the present cycle, whose running hours may be over already.
void ServerDataPartyTime::SetStartTime() {
  const DateTime fallback = StoredTime::Parse(DefaultPartyTimeStartDateTime).value_or(DateTime::Max());
  const DateTime anchor = StoredTime::Parse(_partyTimeStartDateTime).value_or(fallback);
  const double hours = std::trunc((Clock::UtcNow() - anchor).TotalHours());
  const double cycles = CycleHours() == 0 ? 0 : std::trunc(hours / CycleHours());
  StartTime = anchor.AddHours(cycles * CycleHours());
}

void ServerDataPartyTime::SetEndTime() { EndTime = StartTime.AddHours(_partyTimeProgressTime); }

void ServerDataPartyTime::Parse(const Options& options) {
  SetOptionValue(options, "PARTY_TIME_ONOFF", _partyTimeOnOff);
  SetOptionValue(options, "PARTY_TIME_START_LEVEL", _partyTimeStartLevel, {0, kMostLevels});
  SetOptionValue(options, "PARTY_TIME_PROGRESS_TIME", _partyTimeProgressTime, kPartyHoursRange);
  SetOptionValue(options, "PARTY_TIME_PROGRESS_COOL_TIME", _partyTimeProgressCoolTime, kPartyHoursRange,
                 kUsualCoolHours);
  SetOptionValue(options, "PARTY_TIME_MOVE_DECREASE_COUNT", _partyTimeMoveDecreaseCount, {-kMostMoves, kMostMoves});
  SetOptionValue(options, "PARTY_TIME_PROGRESS_STARTDATETIME", _partyTimeStartDateTime);
  SetOptionValue(options, "PARTY_TIME_LEVEL_CONSECUTIVE_FAILURES_AD", _levelFailureCountForFreeGoalAd, kCountRange);
  SetOptionValue(options, "PARTY_TIME_LEVEL_FAILED_MAX_AD", _maxAvailableAdCountForKeepGoalCount, kCountRange);
  UpdateWindow();
}

}  // namespace Fizzgrove
