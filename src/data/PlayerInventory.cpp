// The player's coins and boosters, and the rewards that add to them.

#include <algorithm>

#include "analytics/AppEventManager.h"
#include "analytics/FizzgroveAppEventConsts.h"
#include "data/PlayerDataManager.h"
#include "data/StoredTime.h"
#include "data/ZNTimer.h"
#include "frame/scenes/SceneControlManager.h"
#include "net/ServerDataTable.h"
#include "net/WireRecord.h"
#include "play/hud/CPanelGameUI.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

constexpr const char* KEY_COIN = "CCC";
// The number of the BoosterType follows this prefix and the next, so reordering that enum would
// hand stored counts and times to other kinds.
constexpr const char* KEY_HEADER_BOOSTER = "Booster_";
constexpr const char* KEY_HEADER_BOOSTER_TIME = "BoosterTime_";
constexpr int kStartingBoosters = 1;

// Does nothing outside the game scene or while no game panel exists, so the booster operations can
// call it from anywhere.
void RefreshBoosterBar() {
  if (SceneControlManager::Instance().CurrentSceneType != SceneType::Game) return;
  if (const auto hud = CPanelGameUI::Instance()) hud->UpdateTextBoosterCount();
}

// Gives the position of a kind within a bar or slot order, or nothing when it is absent. In
// enableBoosterIndexes VBomb is at 3, and PrePlusMove has no place.
std::optional<int> PlaceOf(BoosterType type, const auto& order) {
  const auto found = std::ranges::find(order, type);
  return found != order.end() ? std::optional<int>(found - order.begin()) : std::nullopt;
}

}  // namespace

void PlayerDataManager::LoadCoinsAndBoosters() {
  const PrefSpace& prefs = Prefs::Protected();
  // Taken as stored, without a range check, since a balance may be negative. The booster counts
  // below do go through a range.
  Coin = prefs.GetInt(KEY_COIN);
  for (size_t type = 0; type < BoosterCount.size(); ++type) {
    const std::string number = std::to_string(type);
    const std::string key = KEY_HEADER_BOOSTER + number;
    // A missing count reads as kStartingBoosters, so a new player begins with one of each kind.
    BoosterCount[type] = Bounded("preferences", key, prefs.GetInt(key, kStartingBoosters), kAmountRange);
    // A missing or unreadable end time becomes the present, which leaves no free use.
    BoosterDateTime[type] = StoredTime::Parse(prefs.GetString(KEY_HEADER_BOOSTER_TIME + number)).value_or(Clock::Now());
  }
}

// IncreaseCoin and DecreaseCoin also end here, so each of these changes is stored at once and
// marked for the server.
void PlayerDataManager::SetCoin(int coin) {
  Coin = coin;
  SaveCoinData();
}

void PlayerDataManager::SaveCoinData() {
  Prefs::Protected().SetInt(KEY_COIN, Coin);
  needsServerSync = true;
}

// Writes the count and the end time of every kind, whichever one changed, so both the count and
// the time operations can share it.
void PlayerDataManager::SaveBoosterData() {
  for (size_t type = 0; type < BoosterCount.size(); ++type) {
    const std::string number = std::to_string(type);
    Prefs::Protected().SetInt(KEY_HEADER_BOOSTER + number, BoosterCount[type]);
    Prefs::Protected().SetString(KEY_HEADER_BOOSTER_TIME + number, StoredTime::ToInvariantText(BoosterDateTime[type]));
  }
}

void PlayerDataManager::UpdateBoosterData(BoosterType boosterType, int count) {
  // The argument is the new total, not a difference. A negative total is stored as 0.
  BoosterCount[boosterType] = std::max(count, 0);
  SaveBoosterData();
  RefreshBoosterBar();
}

void PlayerDataManager::IncreaseBoosterData(BoosterType boosterType, int incValue, ItemEarnedBy earnedBy) {
  // The event reports the amount held before the gain, so it is read ahead of the update. With 3
  // held and 2 earned, the event carries 3 and 2, and the stored count becomes 5.
  const int before = BoosterCount[boosterType];
  AppEventManager::Instance().SendAppEventInGameItemEarned(boosterType, earnedBy, incValue, 0, before, false);
  UpdateBoosterData(boosterType, SaturatingAdd(before, incValue));
}

void PlayerDataManager::IncreaseBoosterData(ServerItemIndex itemIndex, int incValue, ItemEarnedBy earnedBy) {
  const BoosterType type = ServerDataTable::GetBoosterTypeFromServerItemIndex(itemIndex);
  // An item that stands for no booster is ignored: nothing is added and no event is sent.
  if (type != BoosterType::NONE) IncreaseBoosterData(type, incValue, earnedBy);
}

int PlayerDataManager::GetBoosterLeftTime(BoosterType boosterType) const {
  // Kinds from Max upwards have no entry, and the checked access would throw for them, so they
  // give 0. An end time already past would count below zero and is also given as 0.
  return boosterType < BoosterType::Max ? std::max(StoredTime::SecondsUntil(BoosterDateTime[boosterType]), 0) : 0;
}

void PlayerDataManager::UpdateBoosterTimeData(BoosterType boosterType, int timeValue) {
  DateTime& end = BoosterDateTime[boosterType];
  // Time still running is extended, while expired time starts afresh from now. With 600 seconds
  // left, adding 1800 gives 2400. If the end passed an hour ago, the player gets the full 1800,
  // not a span already over.
  end = (GetBoosterLeftTime(boosterType) > 0 ? end : Clock::Now()).AddSeconds(timeValue);
  SaveBoosterData();
}

void PlayerDataManager::IncreaseBoosterTimeData(BoosterType boosterType, int timeValue, ItemEarnedBy earnedBy) {
  const int before = GetBoosterLeftTime(boosterType);
  AppEventManager::Instance().SendAppEventInGameItemEarned(boosterType, earnedBy, timeValue, 0, before, true);
  UpdateBoosterTimeData(boosterType, timeValue);
}

void PlayerDataManager::IncreaseBoosterTimeData(ServerItemIndex itemIndex, int timeValue, ItemEarnedBy earnedBy) {
  const BoosterType type = ServerDataTable::GetBoosterTypeFromServerItemIndex(itemIndex);
  if (type != BoosterType::NONE) IncreaseBoosterTimeData(type, timeValue, earnedBy);
}

// A kind that is no pre-booster also gives 0, the slot of PrePlusMove, so check the kind first if
// the difference matters. PreHBomb gives 1.
int PlayerDataManager::GetPreBoosterIndex(BoosterType boosterType) {
  return PlaceOf(boosterType, enablePreBoosterIndexes).value_or(0);
}

int PlayerDataManager::GetBoosterUiIndexesFromBoosterType(BoosterType boosterType, bool needException) {
  if (const auto place = PlaceOf(boosterType, enableBoosterIndexes)) return *place;
  if (!needException) return -1;
  Log::Info("Exception : booster type is not exist. boosterType : {}", ToString(boosterType));
  return 0;
}

void PlayerDataManager::CheatGetMoreBooster() {
  for (int& count : BoosterCount) ++count;
  RefreshBoosterBar();
}

// What the count means depends on the item: coins, coupon points, seconds for a timed item, or
// pieces of a booster. The arguments gid and holdOnUpdateCoin have an effect only for coins.
void PlayerDataManager::RewardServerItem(ServerItemIndex itemIndex, int count, ItemEarnedBy earnedBy, int gid,
                                         bool holdOnUpdateCoin) {
  if (itemIndex == ServerItemIndex::Coin) {
    RewardCoins(count, earnedBy, gid, holdOnUpdateCoin);
  } else if (itemIndex == ServerItemIndex::CouponPoint) {
    RewardCouponPoints(count);
  } else if (IsTimedItem(itemIndex)) {
    IncreaseBoosterTimeData(itemIndex, count, earnedBy);
  } else {
    IncreaseBoosterData(itemIndex, count, earnedBy);
  }
}

void PlayerDataManager::RewardCoins(int count, ItemEarnedBy earnedBy, int gid, bool holdOnUpdateCoin) {
  const int before = Coin;
  IncreaseCoin(count);
  // Written on every coin reward, so a reward that passes false ends a hold set by an earlier one.
  UIManager::holdOnUpdateCoin = holdOnUpdateCoin;
  // Coin is read again here as the total after the gain. At the top of int the balance stops, so
  // the total can rise by less than the count reported.
  AppEventManager::Instance().SendAppEventCoinEarned(gid, before, count, Coin, earnedBy,
                                                     FizzgroveAppEventConsts::EarnedSourceServerReward,
                                                     std::string(EnumName(earnedBy)));
}

std::string PlayerDataManager::GetRewardCountValue(ServerItemIndex itemIndex, int count) {
  return IsTimedItem(itemIndex) ? ZNTimer::GetReplaceTime4(count) : "x " + std::to_string(count);
}

}  // namespace Fizzgrove
