/*
 * Turns parameter names into report values, read afresh on each call from the player data, the
 * preferences, the screen, the clock and the counters in AppEventManager's temp box. The two
 * ValueOf overloads hold the mapping, and both report shapes draw on them: a list of name and
 * value pairs, and a map that skips some names and gives levels as numbers. Nothing is cached, so
 * a report has to be built while the player data and the box still hold the state it describes.
 */
#include "analytics/AppEventCommonParameters.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "analytics/AppEventManager.h"
#include "data/PlayerDataManager.h"
#include "frame/BuildNumber.h"
#include "frame/GlobalSetting.h"
#include "frame/scenes/SceneControlManager.h"
#include "level/MapData.h"
#include "net/ServerDataTable.h"

namespace Fizzgrove {
namespace {

using enum ParamType;
using enum ParamTypeIncGID;
using Common = AppEventCommonParameters;
using Value = platform::AnalyticsValue;

constexpr const char* kInstallTimeKey = "WDate";
constexpr int kLevelsPerEpisode = 20;
// What a count of hours or days reports in place of a number.
constexpr int kNever = -1;
// Real counts are 0 or more, so these negative marks cannot be mistaken for one, and they differ
// from kNever.
constexpr int kHoursInTheFuture = -100;
constexpr int kDaysInTheFuture = -101;

const PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
const AppEventTempBox& Box() { return AppEventManager::m_TempBox; }

// Compares dates, not elapsed time: 23:59 to 00:01 the next day is 1. A start after the end is
// clamped to 0, so callers that must tell the future apart check for it first.
int CalendarDays(DateTime from, DateTime to) { return std::max(0, (to.Date() - from.Date()).Days()); }

// A player on the last level counts as one past it.
int HighestPlayableLevel() {
  const int level = Player().CurrentLevelNo;
  return level == ServerDataTable::MAX_LEVEL ? level + 1 : level;
}

// Rounded up to ten seconds.
int SessionSeconds() {
  // The division is done on a double so that ceil sees the fraction: 41 seconds gives 4.1, then 5,
  // then 50. Exactly 40 stays 40.
  const auto seconds = Clock::UtcNow().UnixSeconds() - AppEventManager::Instance().startTimeAfterLogin;
  return static_cast<int>(std::ceil(static_cast<double>(seconds) / 10)) * 10;
}

Value Weekday() {
  // The order relies on DayOfWeek counting from 0 for Sunday.
  static constexpr std::array kNames = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
  return kNames.at(Clock::Now().DayOfWeek());
}

Value HalfHour() {
  const DateTime now = Clock::Now();
  // Integer division drops to the start of the half hour: 14:47 gives 47 / 30 * 30 = 30, so
  // "14:30".
  return fmt::format("{:02}:{:02}", now.Hour(), now.Minute() / 30 * 30);
}

Value AveragePrice() {
  // Keeps the division below from running with a count of zero.
  if (Player().PayCount() <= 0) return 0;
  // Rounds to one decimal: 10 dollars over 3 purchases is 33.3, rounded to 33, reported as 3.3.
  return std::round(10.0 * Player().PayTotalDollar() / Player().PayCount()) / 10;
}

Value DaysSinceLastPurchase() {
  return Player().PayCount() == 0 ? kNever : Common::GetDurationDays(Player().LastPayUnixTimeStamp());
}

Value DaysSinceLastLogin() {
  // Tested first, because the day count below would turn a login time in the future into 0, the
  // same as a login today.
  if (Clock::Now() < Player().lastLoginDateTime) return kDaysInTheFuture;
  return Player().IsFirstAppInstall ? kNever : Common::GetDurationLocalDays(Player().lastLoginDateTime);
}

Value HoursSinceSessionEnd() {
  const auto end = DateTime::Parse(Player().GetSessionEndDateTimeString());
  if (!end) return kNever;
  // The cast drops part hours, so 1.9 hours reports 1. An end two hours ahead of the clock gives
  // -2 and is reported as -100.
  const int hours = static_cast<int>((Clock::Now() - *end).TotalHours());
  return hours < 0 ? kHoursInTheFuture : hours;
}

Value DaysSinceSessionEnd() {
  const auto end = DateTime::Parse(Player().GetSessionEndDateTimeString());
  if (!end) return kNever;
  // Compares full times, so an end even a few minutes ahead of the clock is marked as future
  // instead of counting as 0 days.
  return *end > Clock::Now() ? kDaysInTheFuture : Common::GetDurationLocalDays(*end);
}

Value Stock(BoosterType type) { return Player().BoosterCount[static_cast<int>(type)]; }
Value OrNotAvailable(const std::string& text) { return text.empty() ? "N/A" : text; }

// The case also decides whether the value is text, a whole number or a decimal.
Value ValueOf(ParamType type) {
  switch (type) {
    case TIME_STAMP_DAY: return Weekday();
    case TIME_STAMP_TIME_IN_A_DAY: return HalfHour();
    case PLATFORM: return Common::GetPlatformName();
    case PLAYER_ITEM_REMAINS_MAGICHAMMER: return Stock(BoosterType::Hammer);
    case PLAYER_ITEM_REMAINS_CANDYCRANE:
    case PLAYER_ITEM_REMAINS_CANDYBOMB: return Stock(BoosterType::CandyPack);
    case PLAYER_TOTAL_SPENT_IN_DOLLAR: return double{Player().PayTotalDollar()};
    case PLAYER_TOTAL_PURCHASE_COUNT: return Player().PayCount();
    case PLAYER_AVERAGE_PRICE_PER_PURCHASE: return AveragePrice();
    case PLAYER_DAYS_SINCE_INSTALL: return Common::GetDurationAfterAccountCreated();
    case PLAYER_DAYS_SINCE_LAST_PURCHASE: return DaysSinceLastPurchase();
    case PLAYER_DAYS_SINCE_LAST_LOGIN: return DaysSinceLastLogin();
    case PLAYER_DATE_OF_INSTALL:
      return DateTime::FromUnixSeconds(Prefs::Plain().GetLong(kInstallTimeKey)).Format("yyyyMMdd");
    case PLAYER_LEVEL_HIGHEST_PLAYABLE: return fmt::format("Lv{}", HighestPlayableLevel());
    case DID_PLAYER_EVER_PAY: return Common::GetYesOrNo(Player().PayCount() > 0);
    case IS_FIRST_SESSION: return Common::GetYesOrNo(Player().IsFirstSession);
    case SESSION_TIME_IN_SECONDS: return SessionSeconds();
    // Works on the seconds already rounded up, so 55 seconds becomes 60 and reports 1 minute.
    case SESSION_TIME_IN_MINUTES: return SessionSeconds() / 60;
    case SESSION_COUNT_PLAY: return Box().sessionGamePlayCount;
    case SESSION_COUNT_CLEAR: return Box().sessionGameClearCount;
    case SESSION_COUNT_FAIL: return Box().sessionGameFailCount;
    case SESSION_SPENT_COIN: return Box().TotalSpentCoin;
    case SESSION_SPENT_INGAME_ITEMS: return Box().TotalSpendInGameItemsCount;
    case BUFFS_APPLIED:
    case ORIENTATION: return Screen::Width() > Screen::Height() ? "Landscape" : "Portrait";
    case NEEDED_COINS_FOR_WHAT: return Common::GetCoinNeedForWhatString(Box().coinCategory);
    case WHERE: return Common::GetWhereSceneType(SceneControlManager::Instance().CurrentSceneType);
    case OS_VERSION: return Application::OperatingSystem();
    case DEVICE_MODEL: return Application::DeviceModel();
    case DEVICE_ID: return PlayerDataManager::GetDeviceID();
    case SCREEN_RESOLUTION: return fmt::format("{}x{}", Screen::Width(), Screen::Height());
    case PLAYER_HOURS_SINCE_LAST_SESSION_END: return HoursSinceSessionEnd();
    case PLAYER_DAYS_SINCE_LAST_SESSION_END: return DaysSinceSessionEnd();
    case VERSION_MOBILE_CLIENT:
      return GlobalSetting::ConfigData.AppVersion + "." + BuildNumber::GetJenkinsBuildVersion();
    case PREVIOUSLY_CLEARED_COUNT: return Box().prevGameClearCount;
    case PREVIOUSLY_FAIL_COUNT: return Box().prevGameFailCount;
    // An empty network name is what marks an organic install; the same empty name makes AD_NETWORK
    // report "N/A".
    case IS_ORGANIC_PRESUMABLY: return Common::GetYesOrNo(Common::adNetworkName.empty());
    case AD_NETWORK: return OrNotAvailable(Common::adNetworkName);
    case AD_CAMPAIGN_NAME: return OrNotAvailable(Common::adCampaignName);
    case PLAYER_COIN_BALANCE_BEFORE_EVENT: return Player().Coin;
    case DYNAMIC_BALANCING: return "NORMAL";
    case NUMBER_OF_ITEMS_USED: return std::ssize(Box().listUsedBoosterOrder);
    default: return 0;  // Accounts, lives, friends and resources, which this game does not have.
  }
}

Value ValueOf(ParamTypeIncGID type, int gid) {
  switch (type) {
    // Subtracting one before the division keeps current level 20 in episode 1, as 19 / 20 + 1 = 1;
    // level 21 gives 20 / 20 + 1 = 2.
    case STAGE_NUMBER: return fmt::format("EP{}_Lv{}", (Player().CurrentLevelNo - 1) / kLevelsPerEpisode + 1, gid);
    case LEVEL_NUMBER:
    case LEVEL_NUMBER_LAST_PLAYED: return fmt::format("Lv{}", gid);
    case LEVEL_GAME_MODE: return ToString(MapData::GetGoalTarget(gid));
    case LEVEL_PLAY_TYPE: return AppEventManager::GetLevelPlayType(gid);
    case IS_FIRST_CLEAR: return Common::GetYesOrNo(gid == HighestPlayableLevel());
    // A gid of -1 stands for no level here. Otherwise a level below the highest playable one
    // counts as cleared.
    case IS_THIS_LEVEL_EVER_CLEARED: return gid == -1 ? "N/A" : Common::GetYesOrNo(gid < HighestPlayableLevel());
    default: return 0;
  }
}

}  // namespace

platform::AnalyticsParameter AppEventCommonParameters::SetParamAnalytics(ParamType type) {
  // The enumerator's own name is the key in the report, so renaming an enumerator renames the
  // parameter.
  return {std::string(EnumName(type)), ValueOf(type)};
}

platform::AnalyticsParameter AppEventCommonParameters::SetParamAnalyticsIncGID(ParamTypeIncGID type, int gid) {
  return {std::string(EnumName(type)), ValueOf(type, gid)};
}

std::vector<platform::AnalyticsParameter> AppEventCommonParameters::SetCommonAnalyticsParamList(
    std::span<const ParamType> types, std::span<const ParamTypeIncGID> levelTypes, int gid) {
  std::vector<platform::AnalyticsParameter> parameters;
  // Player facts come first, then level facts, each in the order the caller gave; the one gid
  // serves all the level types.
  for (const ParamType type : types) parameters.push_back(SetParamAnalytics(type));
  for (const ParamTypeIncGID type : levelTypes) parameters.push_back(SetParamAnalyticsIncGID(type, gid));
  return parameters;
}

void AppEventCommonParameters::SetParam(ParamMap& map, ParamType type) {
  static constexpr std::array kLeftOut = {
      PLAYER_UID,           PLAYER_LOGGED_IN_AS, PLAYER_ITEM_REMAINS_CANDYCRANE, PLAYER_STAGE_HIGHEST_PLAYABLE,
      AVERAGE_STARS_EARNED, BUFFS_APPLIED};
  if (std::ranges::count(kLeftOut, type) > 0) return;
  // The highest level is stored as a number such as 57, where the list shape has "Lv57". An entry
  // already under the same name is overwritten.
  map[std::string(EnumName(type))] = type == PLAYER_LEVEL_HIGHEST_PLAYABLE ? HighestPlayableLevel() : ValueOf(type);
}

void AppEventCommonParameters::SetParamIncGID(ParamMap& map, ParamTypeIncGID type, int gid) {
  if (type == STAGE_NUMBER || type == STAGE_NUMBER_LAST_PLAYED) return;
  // The level names take the gid itself, without the "Lv" text that ValueOf adds.
  map[std::string(EnumName(type))] =
      type == LEVEL_NUMBER || type == LEVEL_NUMBER_LAST_PLAYED ? gid : ValueOf(type, gid);
}

void AppEventCommonParameters::SetCommonParamList(ParamMap& map, std::span<const ParamType> types,
                                                  std::span<const ParamTypeIncGID> levelTypes, int gid) {
  for (const ParamType type : types) SetParam(map, type);
  for (const ParamTypeIncGID type : levelTypes) SetParamIncGID(map, type, gid);
}

// A future time is clamped to 0 days, so it answers false.
bool AppEventCommonParameters::IsDifferentDay(DateTime time) { return GetDurationLocalDays(time) > 0; }

int AppEventCommonParameters::GetDurationDays(std::int64_t unixSeconds) {
  // Both ends are in UTC, so the day changes at UTC midnight, not at the player's.
  return CalendarDays(DateTime::FromUnixSeconds(unixSeconds), Clock::UtcNow());
}

int AppEventCommonParameters::GetDurationLocalDays(DateTime time) { return CalendarDays(time, Clock::Now()); }

int AppEventCommonParameters::GetDurationAfterAccountCreated() {
  const std::int64_t unixSeconds = Prefs::Plain().GetLong(kInstallTimeKey);
  if (unixSeconds <= 0) return kNever;
  const DateTime installed = Clock::ToLocal(DateTime::FromUnixSeconds(unixSeconds));
  // Past the install date this counts whole 24-hour spans plus one, not dates. Installed Monday
  // 22:00: Tuesday 09:00 is 11 hours, so 0 + 1 = 1; Wednesday 21:00 is 47 hours, so 1 + 1 = 2.
  return IsDifferentDay(installed) ? (Clock::Now() - installed).Days() + 1 : 0;
}

void AppEventCommonParameters::RecordInstallTime() {
  // Tests for the key, not its value, so later calls leave the first stored time alone.
  if (!Prefs::Plain().Has(kInstallTimeKey)) Prefs::Plain().SetLong(kInstallTimeKey, Clock::UtcNow().UnixSeconds());
}

}  // namespace Fizzgrove
