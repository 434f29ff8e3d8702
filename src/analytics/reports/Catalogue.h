/*
 * Gives the report files a common vocabulary: unqualified enumerators, short aliases, groups of
 * parameters and small functions that build items. Box and Player return references, so a report
 * reads and changes the live shared objects, not copies.
 */
#pragma once

// What the files of the report catalogue share. Nothing outside this folder includes it.

#include <numeric>

#include "analytics/AppEventCommonParameters.h"
#include "analytics/AppEventManager.h"
#include "analytics/FizzgroveAppEventConsts.h"
#include "analytics/client/EventParam.h"
#include "analytics/reports/ReportItem.h"
#include "data/PlayerDataManager.h"

namespace Fizzgrove::Catalogue {

using enum ParamType;
using enum ParamTypeIncGID;
using Common = AppEventCommonParameters;
using Consts = FizzgroveAppEventConsts;
using Kestrel::Analytics::EventParam;

// Parameters that travel together.
inline constexpr ParamType kTimeStamp[] = {TIME_STAMP_DAY, TIME_STAMP_TIME_IN_A_DAY};
inline constexpr ParamType kHighestPlayable[] = {PLAYER_LEVEL_HIGHEST_PLAYABLE, PLAYER_STAGE_HIGHEST_PLAYABLE};
inline constexpr ParamType kSpending[] = {PLAYER_TOTAL_SPENT_IN_DOLLAR, PLAYER_TOTAL_PURCHASE_COUNT};
inline constexpr ParamType kSessionCounts[] = {SESSION_COUNT_PLAY, SESSION_COUNT_CLEAR, SESSION_COUNT_FAIL};
inline constexpr ParamType kTimeAway[] = {PLAYER_HOURS_SINCE_LAST_SESSION_END, PLAYER_DAYS_SINCE_LAST_SESSION_END};
inline constexpr ParamType kPlayerProfile[] = {PLATFORM,
                                               PLAYER_UID,
                                               PLAYER_LEVEL_HIGHEST_PLAYABLE,
                                               PLAYER_DAYS_SINCE_INSTALL,
                                               PLAYER_TOTAL_SPENT_IN_DOLLAR,
                                               PLAYER_TOTAL_PURCHASE_COUNT};
// Already holds both time stamps, so a report built on this set needs no kTimeStamp.
inline constexpr ParamType kRandomBoxSet[] = {
    PLAYER_UID,     DID_PLAYER_EVER_PAY,     PLATFORM, SESSION_TIME_IN_MINUTES, PLAYER_LOGGED_IN_AS,
    TIME_STAMP_DAY, TIME_STAMP_TIME_IN_A_DAY};

inline AppEventTempBox& Box() { return AppEventManager::m_TempBox; }
inline PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

// Passes the enum's name through GetLogTypeString. Some reports send the plain EnumName instead,
// and swapping one for the other can change the values reported.
template <class Enum>
std::string EnumText(Enum value) {
  return AppEventManager::GetLogTypeString(EnumName(value));
}

inline ReportItem CoinsBefore(int coins) { return {"PLAYER_COIN_BALANCE_BEFORE_EVENT", coins}; }
inline ReportItem CoinsAfter(int coins) { return {"PLAYER_COIN_BALANCE_AFTER_EVENT", coins}; }

// The group is read from the scratch record at each call, so a change shows in the next report.
inline EventParam TestGroup() {
  return {AppEventManager::DynamicDifficultyDirectorTestGroupParamName, Box().DynamicDifficultyDirectorTestGroup};
}

// An empty list of counts gives 0.
inline int Sum(AppEventManager::GoalCounts counts) { return std::accumulate(counts.begin(), counts.end(), 0); }

// The share of the level's goals that has been met, or `withoutGoals` in a level that counts none.
inline float Progress(AppEventManager::GoalCounts goalsLeft, float withoutGoals) {
  // With 20 goals in total and 5 left the result is 1 - 5/20 = 0.75. The casts keep the division
  // from being done in integers, and the test on total avoids dividing by zero.
  const int total = Box().totalCollectCount;
  return total > 0 ? 1 - static_cast<float>(Sum(goalsLeft)) / static_cast<float>(total) : withoutGoals;
}

}  // namespace Fizzgrove::Catalogue
