/*
 * Holds the fixed texts of the analytics events in one place, so that senders share one spelling
 * of each. The plain texts are compile-time constants and need no definition elsewhere, whereas
 * the two maps at the end are built at run time from the source file. The constants are bare
 * character pointers: comparing two of them with == compares addresses, so convert one side to
 * std::string first.
 */
#pragma once

#include <map>
#include <string>

#include "analytics/AppEventTypes.h"

namespace Fizzgrove {

// Declaring the enum is enough for naming the map type below. Its full definition must keep int as
// the underlying type, because a scoped enum declared without one has int.
enum class BoosterType;

// The texts of the in-house analytics events: purposes, sources, item ids and event names.
struct FizzgroveAppEventConsts {
  // The AdPurpose texts are the values that AdLocationNames hands out, so changing one here
  // changes what is looked up for its place.
  static constexpr const char* AdPurposeDailySpin = "daily_spin";
  static constexpr const char* AdPurposeInGameEarlyBooster = "ingame_early_booster";
  static constexpr const char* AdPurposeBeforeStartBooster = "before_start_booster";
  static constexpr const char* AdPurposeInGameLastMove = "ingame_last_move";
  static constexpr const char* AdPurposeLevelResult = "level_result";
  static constexpr const char* AdPurposeInGameOutOfMoves = "ingame_out_of_moves";
  static constexpr const char* AdPurposeCoinStore = "coin_store";
  static constexpr const char* AdPurposeDailyFreeCoin = "daily_free_coin";
  static constexpr const char* AdPurposeDoubleReward = "double_reward";
  static constexpr const char* AdPurposeGameStartPopup = "game_start_popup";
  // The same text as DailyQuestResetAds below, though the constant's name suggests
  // "daily_quest_change".
  static constexpr const char* AdPurposeDailyQuestChange = "daily_quest_reset_ads";

  // Several groups share a text: "daily_spin" is an ad purpose, a coin purpose, an earned source
  // and an item id. The text alone therefore does not tell which group it came from; the parameter
  // or event that carries it must.
  static constexpr const char* CoinPurposeDailySpin = "daily_spin";
  static constexpr const char* CoinPurposeStartupBooster = "startup_booster";
  static constexpr const char* CoinPurposeIngameBooster = "ingame_booster";
  static constexpr const char* CoinPurposeOutOfMoves = "ingame_out_of_moves";
  static constexpr const char* CoinPurposeBonusBox = "bonus_box";

  // This constant and the next are names of parameters, while the EarnedSource texts after them
  // are values.
  static constexpr const char* EarnedSourceCategoryParamName = "source_category";
  static constexpr const char* EarnedSourceIdParamName = "source_id";
  static constexpr const char* EarnedSourceCoinStore = "coin_store";
  static constexpr const char* EarnedSourceServerReward = "server_reward";
  static constexpr const char* EarnedSourceBonusBox = "bonus_box";
  static constexpr const char* EarnedSourceDailySpin = "daily_spin";
  static constexpr const char* EarnedSourceBoosterPack = "booster_pack";
  static constexpr const char* EarnedSourceEventPack = "event_pack";
  static constexpr const char* EarnedSourceStarterPack = "starter_pack";
  static constexpr const char* EarnedSourceSeasonDailySpin = "season_daily_spin";
  static constexpr const char* EarnedSourceWatchedAd = "watched_ad";
  static constexpr const char* EarnedSourceDailyFreeCoin = "daily_free_coin";
  static constexpr const char* EarnedSourceSlotSale = "slot_sale";
  static constexpr const char* EarnedSourcePiggyBank = "piggy_bank";

  static constexpr const char* ItemIdDailySpin = "daily_spin";
  static constexpr const char* ItemIdContinue = "continue";
  static constexpr const char* ItemIdBonusBox = "bonus_box";

  // The Trophy group mixes kinds: the entries down to TrophyMasterAmount are told apart from the
  // last two, which carry source texts.
  static constexpr const char* TrophyLevelStart = "trophy_level_start";
  static constexpr const char* TrophyLevelClear = "trophy_level_clear";
  static constexpr const char* TrophyLevelFail = "trophy_level_fail";
  static constexpr const char* TrophyLevelQuit = "trophy_level_quit";
  static constexpr const char* TrophyOutOfMove = "trophy_out_of_move";
  static constexpr const char* TrophyMasterComplete = "trophy_master_complete";
  static constexpr const char* TrophyMasterAmount = "trophy_master_amount";
  static constexpr const char* TrophySourceCategory = "trophy_reward";
  static constexpr const char* TrophySourceId = "trophy_reward_coin";

  static constexpr const char* DailyQuestResetCoin = "daily_quest_reset_coin";
  static constexpr const char* DailyQuestResetAds = "daily_quest_reset_ads";
  static constexpr const char* CurrencyEarned = "currency_earned";
  // Written without an underscore between "daily" and "quest", unlike the two reset texts, so
  // these cannot be put together from a common prefix.
  static constexpr const char* DailyQuestReward = "dailyquest_reward";

  // The purpose of a rewarded ad at each place that has one.
  static const std::map<AdAccessedBy, std::string> AdLocationNames;
  // The item id of each booster.
  static const std::map<BoosterType, std::string> BoosterNames;
};

}  // namespace Fizzgrove
