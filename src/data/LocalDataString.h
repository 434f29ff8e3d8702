/*
 * Gives preference keys compile-time names, so a misspelt key fails to build instead of reading a
 * different preference.
 */
#pragma once

#include <string>

namespace Fizzgrove {

// Lookup goes by enumerator and not by position, so the order here does not affect the texts. Each
// one needs an entry in GetString's table.
enum class StringIndex {
  OCCTokenCount,
  OCCEnterDungeon,
  OCCLastDungeonOpenTime,
  OCCID,
  OCCDidAnyBoosterUse,
  OCCDidUseRetryChance,
  OCCIsClearOneCoinChallenge,
  OCCIsOpeningDungeon,
  OCCCurrentLevel,
  OCCDungeonOpenCount,
  OCCFirstGetTokenTime,
  OCCTokenCountSwitch,
  OCCLevelCountForTokenTime,
  OCCDungeonLevelFailCount,
  OCCDungeonLevelPlayCount,
  OCCClearCountPerDungeonLevel,
  OCCFailCountPerDungeonLevel,
  OCCMidRewardCountInDungeon,
  OCCMidRewardCountInEvent,
  OCCMidRewardFailedCount,
  AbnormalTermination,
  IsDecreasingLife,
  IsResetOneCoinChallenge,
  LastPlayedGid,
  LastQuestResetTime,
  HowManyTimesInAWeekResetQuest,
  LastResetQuestCountTime,
};

// The keys of plain preferences that code names by a StringIndex.
struct LocalDataString {
  static std::string GetString(StringIndex index);
};

}  // namespace Fizzgrove
