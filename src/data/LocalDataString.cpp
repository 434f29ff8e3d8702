/*
 * Translates a StringIndex into the text key of a preference, using a table that is built on the
 * first call and shared by later ones.
 */
#include "data/LocalDataString.h"

#include <map>

namespace Fizzgrove {

std::string LocalDataString::GetString(StringIndex index) {
  using enum StringIndex;
  // These texts name stored values. Changing one makes code that uses it look under a new key, and
  // a value saved under the old key is no longer found. The enumerator can be renamed freely as
  // long as its text stays the same.
  static const std::map<StringIndex, const char*> dicString = {
      {OCCTokenCount, "OCC_TokenCount"},
      {OCCEnterDungeon, "OCC_EnterDungeon"},
      {OCCLastDungeonOpenTime, "OCC_LastDungeonOpenTime"},
      {OCCID, "OCC_ID"},
      {OCCDidAnyBoosterUse, "OCC_DidAnyBoosterUse"},
      {OCCDidUseRetryChance, "OCC_DidUseRetryChance"},
      {OCCIsClearOneCoinChallenge, "OCC_IsClearOneCoinChallenge"},
      {OCCIsOpeningDungeon, "OCC_IsOpeningDungeon"},
      {OCCCurrentLevel, "OCC_CurrentLevel"},
      {OCCDungeonOpenCount, "OCC_DungeonOpenCount"},
      {OCCFirstGetTokenTime, "OCC_FirstGetTokenTime"},
      {OCCTokenCountSwitch, "OCC_TokenCountSwitch"},
      {OCCLevelCountForTokenTime, "OCC_LevelCountForTokenTime"},
      {OCCDungeonLevelFailCount, "OCC_DungeonLevelFailCount"},
      {OCCDungeonLevelPlayCount, "OCC_DungeonLevelPlayCount"},
      {OCCClearCountPerDungeonLevel, "OCC_ClearCountPerDungeonLevel"},
      {OCCFailCountPerDungeonLevel, "OCC_FailCountPerDungeonLevel"},
      {OCCMidRewardCountInDungeon, "OCC_MidRewardCountInDungeon"},
      {OCCMidRewardCountInEvent, "OCC_MidRewardCountInEvent"},
      {OCCMidRewardFailedCount, "OCC_MidRewardFailedCount"},
      {AbnormalTermination, "AbnormalTermination"},
      {IsDecreasingLife, "IsDecreasingLife"},
      {IsResetOneCoinChallenge, "IsResetOneCoinChallenge"},
      {LastPlayedGid, "LastPlayedGid"},
      {LastQuestResetTime, "LastQuestResetTime"},
      {HowManyTimesInAWeekResetQuest, "HowManyTimesInAWeekResetQuest"},
      {LastResetQuestCountTime, "LastResetQuestCountTime"},
  };
  // An index without an entry makes at() throw std::out_of_range, so an enumerator must be added
  // to the table as well as to the enum.
  return dicString.at(index);
}

}  // namespace Fizzgrove
