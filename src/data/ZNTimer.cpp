/*
 * Keeps countdowns as end times in the plain preferences and works out what is left from the clock
 * at each question. The shop timers and the prize shop share the helpers for reading and storing
 * these texts, while the sale window comes straight from the server's options. The block-collect
 * window is stored as a start and a count, and CheckBlockCollect moves it on through SetStartTime,
 * so something has to keep calling it for the event to recur.
 */
#include "data/ZNTimer.h"

#include "data/PlayerDataManager.h"
#include "data/StoredTime.h"
#include "net/ServerDataTable.h"

namespace Fizzgrove {
namespace {

using StoredTime::SecondsUntil;

constexpr const char* kPrizeShopKey = "PrizeShop";
constexpr const char* kWindowStartKey = "CollectStartDate";
constexpr const char* kWindowCountKey = "CollectEventCnt";
constexpr const char* kFallbackWindowStart = "2021.04.30";
constexpr int kLastTimerId = 100;

// Timer 3 is kept under "Ad3" in one family and "ShopTime_lab3" in the other, so the two never
// share an end time.
std::string TimerKey(int idx, bool overlap) { return (overlap ? "ShopTime_lab" : "Ad") + std::to_string(idx); }

// A timer that was never stored reads as ending now, with about 0 seconds left. Nothing is written
// by asking.
std::string TextOrNow(const std::string& key) {
  return Prefs::Plain().GetString(key, StoredTime::ToText(Clock::Now()));
}

void StoreTime(const std::string& key, DateTime time) { Prefs::Plain().SetString(key, StoredTime::ToText(time)); }

// Used for window limits: an unreadable start counts as long past, and an unreadable end as
// already over.
DateTime ParseOrEarliest(const std::string& text) { return StoredTime::Parse(text).value_or(DateTime()); }

DateTime ParseOrNow(const std::string& text) { return StoredTime::Parse(text).value_or(Clock::Now()); }

// Adds to the end of a running timer, otherwise counts from now. With 600 seconds left, 300 more
// give 900; a timer that ended an hour ago gets just the 300.
void Extend(const std::string& key, TimeSpan length) {
  const DateTime end = ParseOrNow(TextOrNow(key));
  StoreTime(key, (SecondsUntil(end) > 0 ? end : Clock::Now()) + length);
}

// The start belongs to the window and the end does not.
bool IsNowWithin(DateTime start, DateTime end) { return start <= Clock::Now() && Clock::Now() < end; }

const ServerDataTable& Options() { return ServerDataTable::Instance(); }

}  // namespace

std::string ZNTimer::GetShopTime(int idx) const { return TextOrNow(TimerKey(idx, false)); }

std::string ZNTimer::GetShopLabTime(int idx) const { return TextOrNow(TimerKey(idx, true)); }

int ZNTimer::GetSpendTime(int idx, bool isOverLab) const {
  const std::string key = TimerKey(idx, isOverLab);
  if (const auto end = StoredTime::Parse(TextOrNow(key))) return SecondsUntil(*end);
  // An unreadable end is taken as a day away. It is stored, or the timer would never run out.
  const DateTime substitute = Clock::Now().AddDays(1);
  StoreTime(key, substitute);
  return SecondsUntil(substitute);
}

void ZNTimer::SaveSecondTime(int idx, int second, bool isOverlab) {
  Extend(TimerKey(idx, isOverlab), TimeSpan::FromSeconds(second));
}

void ZNTimer::SaveDayTime(int idx, int day, bool isOverlab) {
  Extend(TimerKey(idx, isOverlab), TimeSpan::FromDays(day));
}

// Clears "Ad0" to "Ad100", the last id included. The other family keeps its times.
void ZNTimer::ClearShopTimes() {
  for (int idx = 0; idx <= kLastTimerId; ++idx) Prefs::Plain().Delete(TimerKey(idx, false));
}

// Unlike the shop timers, this replaces the end time, so whatever was left is lost.
void ZNTimer::SavePrizeShopDayTime(int day) { StoreTime(kPrizeShopKey, Clock::Now().AddDays(day)); }

void ZNTimer::SavePrizeShopSecondTime(int second) { StoreTime(kPrizeShopKey, Clock::Now().AddSeconds(second)); }

std::string ZNTimer::GetPrizeShopTime() const { return TextOrNow(kPrizeShopKey); }

int ZNTimer::GetPrizeShopSpendTime() const { return SecondsUntil(ParseOrNow(GetPrizeShopTime())); }

// Brings the end closer by the given minutes. If none is stored, it counts back from now and
// stores a time already past.
void ZNTimer::minusTimer(int minutes) { StoreTime(kPrizeShopKey, ParseOrNow(GetPrizeShopTime()).AddMinutes(-minutes)); }

bool ZNTimer::CheckSaleTime() const {
  return Options().LIVE_OPS_ONOFF != 0 && IsNowWithin(ParseOrEarliest(Options().LIVE_OPS_PROGRESS_STARTDATETIME),
                                                      ParseOrEarliest(Options().LIVE_OPS_PROGRESS_ENDDATETIME));
}

int ZNTimer::GetSpendSaleTime() const { return SecondsUntil(ParseOrEarliest(Options().LIVE_OPS_PROGRESS_ENDDATETIME)); }

bool ZNTimer::CheckBlockCollect() {
  const bool isOffered = Options().BLOCK_COLLECT_ONOFF != 0 && !Options().BLOCK_COLLECT_STARTTIME.empty() &&
                         PlayerDataManager::Instance().adtest_type != "a";
  const auto start = isOffered ? StoredTime::Parse(GetStartTime()) : std::nullopt;
  if (!start) return false;
  // The end is worked out from the stored start and the server's length in days, so a changed
  // length also applies to a window that is already open.
  if (IsNowWithin(*start, start->AddDays(Options().BLOCK_COLLECT_DATE))) {
    return !Options().m_dicTableCurrentCollectData.empty();  // A cycle without steps has nothing to collect.
  }
  // Reached before the start as well as after the end; SetStartTime itself leaves a window that is
  // not over alone. The answer is false even if the next window is already open, and the following
  // call sees that one.
  SetStartTime();
  return false;
}

void ZNTimer::SetStartTime() {
  auto& tables = ServerDataTable::Instance();
  const double periodDays = static_cast<double>(tables.BLOCK_COLLECT_DATE) + tables.BLOCK_COLLECT_NEXT_DATE;
  const DateTime end = ParseOrEarliest(GetStartTime()).AddDays(tables.BLOCK_COLLECT_DATE);
  // Without a positive period the start would not move forward, yet each call would still raise
  // the count and reset the collection.
  if (Clock::Now() <= end || periodDays <= 0) return;

  const DateTime firstStart = ParseOrEarliest(tables.BLOCK_COLLECT_STARTTIME);
  // Counted from the server's first start, so late calls cause no drift. With a first start of
  // 2026-03-01, 7 open days, 3 days between and a count of 1, the next start is 2026-03-11. The
  // count must be raised only after this line has used it.
  SaveStartTime(StoredTime::ToText(firstStart.AddDays(GetEventTime() * periodDays)));
  SaveEventTime();
  auto& player = PlayerDataManager::Instance();
  // The collect order is read after InitCollect, so the table loaded is the one for the player's
  // state after that call.
  player.InitCollect();
  tables.LoadTableCollectIdx(player.GetCollectOrder());
}

// A stored start wins over the server's, which serves until the first move.
std::string ZNTimer::GetStartTime() const {
  const std::string& serverStart = Options().BLOCK_COLLECT_STARTTIME;
  return Prefs::Plain().GetString(kWindowStartKey, serverStart.empty() ? kFallbackWindowStart : serverStart);
}

void ZNTimer::SaveStartTime(const std::string& date) { Prefs::Plain().SetString(kWindowStartKey, date); }

int ZNTimer::GetSpendBlockTime() const {
  return SecondsUntil(ParseOrNow(GetStartTime()).AddDays(Options().BLOCK_COLLECT_DATE));
}

// Positive while the window is still to come, negative once it has begun.
int ZNTimer::GetSpendNextBlockTime() const { return SecondsUntil(ParseOrNow(GetStartTime())); }

// Starts at 1 because window 0 is the one that begins at the server's own start.
int ZNTimer::GetEventTime() const { return Prefs::Plain().GetInt(kWindowCountKey, 1); }

void ZNTimer::SaveEventTime() {
  CollectEventCnt = GetEventTime() + 1;
  Prefs::Plain().SetInt(kWindowCountKey, CollectEventCnt);
}

// Negative input counts as 0 and gives "00:00". 90061 seconds are one day, one hour, one minute
// and one second: "1D:01:01:01".
std::string ZNTimer::GetReplaceTime3(std::int64_t second) {
  const TimeSpan left = std::chrono::seconds(std::max<std::int64_t>(second, 0));
  std::string text;
  if (left.Days() > 0) text += fmt::format("{}D:", left.Days());
  if (left.Hours() > 0) text += fmt::format("{:02}:", left.Hours());
  return text + fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
}

// From a day upward only the days are shown: 180000 seconds, two days and two hours, give "2d".
// Zero or less gives an empty text.
std::string ZNTimer::GetReplaceTime4(std::int64_t second) {
  const TimeSpan length = std::chrono::seconds(second);
  const auto part = [](int amount, char unit) { return amount > 0 ? std::to_string(amount) + unit : ""; };
  if (length.Days() > 0) return part(length.Days(), 'd');
  return part(length.Hours(), 'h') + part(length.Minutes(), 'm') + part(length.Seconds(), 's');
}

}  // namespace Fizzgrove
