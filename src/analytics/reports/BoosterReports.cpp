/*
 * Reports boosters and move packs as they are earned, bought and used. Callers hand in the numbers
 * of the moment, such as stock, price and goals left, while the shared scratch record supplies
 * what happened earlier, such as the items already used. The paid in-game item report also updates
 * that record, so it must be sent once for each use. The other reports only read it.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "analytics/reports/Catalogue.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {

using namespace Catalogue;

namespace {

constexpr ParamType kPreBoosterSet[] = {PLAYER_LIFE_REMAINS, PLAYER_DAYS_SINCE_INSTALL, DID_PLAYER_EVER_PAY,
                                        PLAYER_TOTAL_SPENT_IN_DOLLAR};

// Rests on the order of the enum: a value placed before VBomb counts as an in-level booster.
bool IsInLevelBooster(BoosterType type) { return type <= BoosterType::VBomb; }
bool IsMovePack(BoosterType type) { return type == BoosterType::Move5 || type == BoosterType::Move1; }

// The goals left are sent as one sum, so counts of 3, 0 and 4 are reported as 7.
ReportItem::Parameters LevelState(AppEventManager::GoalCounts goalsLeft, int movesGiven, int movesLeft) {
  return {{"LEVEL_OBJECTIVE_LEFT", Sum(goalsLeft)},
          {"NUMBER_OF_MOVES_GIVEN", movesGiven},
          {"NUMBER_OF_MOVES_LEFT", movesLeft}};
}

// The popup matters only for a purchase made at game over; otherwise the icon is named whatever
// popup is showing.
const char* MovePackPlace(bool onOutOfMovesPopup) {
  if (!Box().isPurchaseInGameOver) return "Ingame Icon";
  return onOutOfMovesPopup ? "Game Over Screen - Only 1 left" : "Game Over Screen - Normal";
}

}  // namespace

void AppEventManager::SendAppEventInGameItemUsed(int gid, int price, int prevNumOfItem, BoosterType itemType,
                                                 int givenMoveCount, int remainMoveCount, GoalCounts goalsLeft,
                                                 const std::string& sessionId) {
  ++m_TempBox.TotalSpendInGameItemsCount;
  Report("ITEM_INGAME_USED_M", gid,
         {{"ITEM_TYPE", Common::GetBoosterName(itemType)},
          {"ITEM_PRICE_IN_COIN", price},
          {"NUMBER_OF_THIS_ITEM_IN_STOCK", prevNumOfItem},
          {"NUMBER_OF_ITEMS_ALREADY_USED", m_TempBox.NumOfItemsAlreadyUsedInLevel},
          {"ITEM_TYPE_USED_RIGHT_BEFORE", EnumName(m_TempBox.itemTypeUsedRightBefore)},
          LevelState(goalsLeft, givenMoveCount, remainMoveCount),
          LEVEL_NUMBER,
          STAGE_NUMBER,
          DYNAMIC_BALANCING,
          LEVEL_PLAY_TYPE,
          LEVEL_GAME_MODE,
          PLAYER_LIFE_REMAINS,
          BUFFS_APPLIED,
          PLAYER_UID,
          kTimeStamp});
  if (IsInLevelBooster(itemType)) {
    // BoosterNames needs an entry for each type up to VBomb: at() throws on a missing key, and the
    // counters below would then not be updated.
    ReportInHouse("ingame_booster_used", {{"level", gid},
                                          {"progress", Progress(goalsLeft, 0)},
                                          {"session_id", sessionId},
                                          {"left_moves", remainMoveCount},
                                          {"item_id", Consts::BoosterNames.at(itemType)}});
  }
  // Updated after the report, because its fields describe the state before this item: the first
  // item reports 0 already used, the second reports 1.
  ++m_TempBox.NumOfItemsAlreadyUsedInLevel;
  m_TempBox.itemTypeUsedRightBefore = itemType;
}

// Leaves the scratch record alone, so a free item does not count among the items already used.
void AppEventManager::SendAppEventFreeInGameItemUsed(int gid, int prevNumOfItem, BoosterType itemType,
                                                     int givenMoveCount, int remainMoveCount, GoalCounts goalsLeft) {
  Report("FREE_INGAME_ITEM_USED_M", gid,
         {{"ITEM_TYPE", Common::GetBoosterName(itemType)},
          {"NUMBER_OF_THIS_ITEM_IN_STOCK", prevNumOfItem},
          LevelState(goalsLeft, givenMoveCount, remainMoveCount),
          LEVEL_NUMBER,
          STAGE_NUMBER,
          LEVEL_PLAY_TYPE,
          LEVEL_GAME_MODE,
          PLAYER_LIFE_REMAINS});
}

void AppEventManager::SendAppEventInGameItemEarned(BoosterType itemType, ItemEarnedBy earnedBy, int amount,
                                                   int /*price*/, int prevNumOfItem, bool isTime) {
  // A time-limited item gets the suffix "_Time", which keeps it apart from the plain item of the
  // same name.
  Report("INGAME_ITEM_EARNED_M", {{"ITEM_TYPE", Common::GetBoosterName(itemType) + (isTime ? "_Time" : "")},
                                  {"HOW_MANY_ITEMS", amount},
                                  {"EARNED_BY", EnumText(earnedBy)},
                                  {"NUMBER_OF_THIS_ITEM_IN_STOCK", prevNumOfItem},
                                  PLAYER_DAYS_SINCE_INSTALL,
                                  kHighestPlayable,
                                  kTimeStamp});
}

void AppEventManager::SendAppEventMovePackPurchased(BoosterType packType, int gid, int priceCoin, int continueCount,
                                                    int coinBefore, int coinAfter, GoalCounts goalsLeft) {
  // Read from the popup that is current at the call, so the report must be sent before another
  // popup takes its place. Both the place and the popup type below depend on it.
  const bool onOutOfMovesPopup = PopupManager::Instance().CurrentPopupType == PopupType::PopupGameOver;
  // A type other than Move1 is reported as 5 moves. Move5 at 900 coins gives "5 Moves for 900
  // Coins".
  const int moves = packType == BoosterType::Move1 ? 1 : 5;
  // Move packs sit in the same list and are left out of the count: Move5, VBomb, Move1 gives 1.
  const auto boostersUsed =
      std::ranges::count_if(m_TempBox.listUsedBoosterOrder, [](BoosterType type) { return !IsMovePack(type); });
  Report("MOVE_PACK_PURCHASED_M", gid,
         {{"THROUGH_WHERE", MovePackPlace(onOutOfMovesPopup)},
          {"SPECIFIC_TYPE", fmt::format("{} Moves for {} Coins", moves, priceCoin)},
          {"PRICE_IN_COINS", priceCoin},
          {"PURCHASE_COUNT_INCLUDING_THIS", continueCount + 1},
          CoinsBefore(coinBefore),
          CoinsAfter(coinAfter),
          {"LEVEL_OBJECTIVE_LEFT", Sum(goalsLeft)},
          {"COUNT_ALREADY_SPENT_INGAME_ITEM", static_cast<int>(boostersUsed)},
          {"MOVE_PACK_PURCHASED_POPUP_TYPE", onOutOfMovesPopup ? "Just One" : "More than one"},
          kTimeStamp,
          PLAYER_LIFE_REMAINS,
          PLAYER_DAYS_SINCE_INSTALL,
          kSpending,
          kHighestPlayable,
          STAGE_NUMBER,
          LEVEL_NUMBER,
          LEVEL_GAME_MODE,
          LEVEL_PLAY_TYPE,
          BUFFS_APPLIED,
          PLAYER_UID});
}

void AppEventManager::SendAppEventPreBoosterUsed(int gid, int slot) {
  static constexpr std::array kLabels = {"+3 MOVE", "2*2 block +2", "3*3 block +2"};
  // The labels stand in slot order, so slot 2 gives "3*3 block +2". A slot outside 0 to 2 gives an
  // empty label, and the report is still sent.
  const char* label = slot >= 0 && slot < std::ssize(kLabels) ? kLabels[slot] : "";
  Report("PREBOOSTER_USED", gid, {kPreBoosterSet, BUFFS_APPLIED, {"BOOSTER_TYPE", label}, LEVEL_NUMBER});
}

void AppEventManager::SendAppEventPreBoosterPurchased(int gid, const std::string& boosterName) {
  Report("PREBOOSTER_PURCHASED", gid, {kPreBoosterSet, {"BOOSTER_TYPE", boosterName}, LEVEL_NUMBER});
}

}  // namespace Fizzgrove
