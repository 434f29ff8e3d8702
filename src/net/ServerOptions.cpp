// ServerDataTable's settings and look-ups.

#include <algorithm>
#include <climits>

#include "data/PlayerDataManager.h"
#include "lobby/popups/RewardItemData.h"
#include "net/ServerDataTable.h"

namespace Fizzgrove {
namespace {

// Keys run from TUTORIAL_LV_1 to TUTORIAL_LV_7 and fill indexes 0 to 6, so TutorialOpenLevel needs
// at least this many places.
constexpr int kTutorialOptionCount = 7;
// The options that are numbers only in name: one of the first kind is on at 1 alone, one of the second off at 0 alone,
// and any other number keeps that meaning.
constexpr Bounds<int> kSwitch{0, 1};
// These are the fallbacks for numbers outside kSwitch: a 5 becomes 0 with the first and 1 with the
// second. Text that is no number is read as 0, which is inside the range, so it means off with
// both.
constexpr int kOffUnlessOne = 0, kOnUnlessZero = 1;
// The slot machines' automatic popups: 2 opens the shop at once, anything else is the usual 1.
constexpr Bounds<int> kAutoPopupRange{0, 2};
constexpr int kUsualAutoPopup = 1;

// One pairing, searched in both directions by the two look-ups below. An item stands in one row,
// while a booster may stand in two.
struct BoosterItem {
  ServerItemIndex item;
  BoosterType booster;
};

// A pre-booster's own item comes before its timed one.
constexpr BoosterItem kBoosterItems[] = {
    {ServerItemIndex::BoosterHammer, BoosterType::Hammer},
    {ServerItemIndex::BoosterCandyPack, BoosterType::CandyPack},
    {ServerItemIndex::BoosterShuffle, BoosterType::Shuffle},
    {ServerItemIndex::BoosterHBomb, BoosterType::HBomb},
    {ServerItemIndex::BoosterVBomb, BoosterType::VBomb},
    {ServerItemIndex::PreBoosterPlusMove, BoosterType::PrePlusMove},
    {ServerItemIndex::PreBoosterHBomb, BoosterType::PreHBomb},
    {ServerItemIndex::PreBoosterSimpleBomb, BoosterType::PreSimpleBomb},
    {ServerItemIndex::PreBoosterPlusMoveTime, BoosterType::PrePlusMove},
    {ServerItemIndex::PreBoosterHBombTime, BoosterType::PreHBomb},
    {ServerItemIndex::PreBoosterSimpleBombTime, BoosterType::PreSimpleBomb},
};

}  // namespace

// All four overloads leave the value alone when the key is missing, so the member keeps what it
// held before.
void ServerDataTable::SetOptionValue(const std::string& key, std::string& value) const {
  if (m_dicTableOption.contains(key)) value = m_dicTableOption.at(key);
}

// Text that is not a number counts as 0 before the range is applied. Unlike a missing key, it
// therefore overwrites the value.
void ServerDataTable::SetOptionValue(const std::string& key, int& value, Bounds<int> range) const {
  if (!m_dicTableOption.contains(key)) return;
  value = Bounded("option table", key, Strings::ToInt(m_dicTableOption.at(key)).value_or(0), range);
}

// Differs from the overload above for a number out of range, which here becomes the fallback.
void ServerDataTable::SetOptionValue(const std::string& key, int& value, Bounds<int> range, int fallback) const {
  if (!m_dicTableOption.contains(key)) return;
  value = BoundedOr("option table", key, Strings::ToInt(m_dicTableOption.at(key)).value_or(0), range, fallback);
}

// Only the exact text "1" is true; "true" or "01" gives false.
void ServerDataTable::SetOptionValue(const std::string& key, bool& value) const {
  if (m_dicTableOption.contains(key)) value = m_dicTableOption.at(key) == "1";
}

// Copies the loaded option rows into the members, so m_dicTableOption has to be filled first. A
// second read does not restore defaults: an option that has gone from the table keeps its last
// value.
void ServerDataTable::ReadOptions() {
  SetOptionValue("MAX_LEVEL", MAX_LEVEL, {0, kMostLevels});
  SetOptionValue("SESSION_TIME_MINUTE", SessionTimeMinute, kCountRange);
  SetOptionValue("CP_ENABLE", EnableMorvaneCrossPromotion);
  SetOptionValue("SpecialOfferView", SpecialOfferView);
  for (int index = 0; index < kTutorialOptionCount; ++index) {
    // 0 opens the tutorial nowhere.
    SetOptionValue("TUTORIAL_LV_" + std::to_string(index + 1), TutorialOpenLevel[index], {0, kMostLevels}, 0);
  }
  // 0, 1 and 2 are kept, while 3 or -1 becomes 1.
  SetOptionValue("HALLOWEEN_AUTO_POPUP", HalloweenAutoPopup, kAutoPopupRange, kUsualAutoPopup);
  SetOptionValue("AD_REWARD_SPIN_ONOFF", AD_REWARD_SPIN_ONOFF, kSwitch, kOffUnlessOne);
  SetOptionValue("AD_REWARD_COINSHOP_ONOFF", AD_REWARD_COINSHOP_ONOFF, kSwitch, kOffUnlessOne);
  SetOptionValue("AD_REWARD_FAILPOPUPFREEMOVE_ONOFF", AD_REWARD_FAILPOPUPFREEMOVE_ONOFF, kSwitch, kOffUnlessOne);
  SetOptionValue("AD_REWARD_INGAMEITEM_ONOFF", AD_REWARD_INGAMEITEM_ONOFF, kSwitch, kOffUnlessOne);
  SetOptionValue("AD_REWARD_GAMESTARTBOOSTER_ONOFF", AD_REWARD_GAMESTARTBOOSTER_ONOFF, kSwitch, kOffUnlessOne);
  SetOptionValue("ABTEST_ON", ABTEST_ON, kSwitch, kOffUnlessOne);
  SetOptionValue("ABTEST_NAME", ABTEST_NAME);
  // The range ends at 100,001, one past the highest MAX_LEVEL, so that the option can still name a
  // level that is never reached.
  SetOptionValue("AD_REWARD_LEVEL", AD_REWARD_LEVEL, kFromLevelRange);
  SetOptionValue("BLOCK_COLLECT_STARTTIME", BLOCK_COLLECT_STARTTIME);
  SetOptionValue("BLOCK_COLLECT_DATE", BLOCK_COLLECT_DATE, kEventDaysRange);
  SetOptionValue("BLOCK_COLLECT_NEXT_DATE", BLOCK_COLLECT_NEXT_DATE, kEventDaysRange);
  SetOptionValue("BLOCK_COLLECT_ONOFF", BLOCK_COLLECT_ONOFF, kSwitch, kOnUnlessZero);
  SetOptionValue("AD_INT_START_LEVEL", AD_INT_START_LEVEL, kFromLevelRange);
  SetOptionValue("TROPHY_MODE_ON_OFF", TROPHY_MODE_ON_OFF, kSwitch, kOnUnlessZero);
  SetOptionValue("TROPHY_MODE_REWARD_COIN_AMOUNT", TROPHY_MODE_REWARD_COIN_AMOUNT, {0, INT_MAX});
  // The bank holds no more than its capacity, whatever a win would add.
  SetOptionValue("TROPHY_MODE_PIGGYBANK_STARTCOIN_AMOUNT", TROPHY_MODE_PIGGYBANK_STARTCOIN_AMOUNT,
                 {0, PlayerDataManager::kPigCapacity});
  SetOptionValue("TROPHY_MODE_PIGGYBANK_COIN_PER_MOVECOUNT", TROPHY_MODE_PIGGYBANK_COIN_PER_MOVECOUNT,
                 {0, PlayerDataManager::kPigCapacity});
  // This reads the same options, but through ServerDataTable::Instance() rather than through this
  // object.
  dailyBonusTable.SetTableFromOptionTable();
}

// Gives the index from 0 of the first tutorial that opens at this level, or -1. If two open at the
// same level, the later one is not found. With TUTORIAL_LV_3 at 12, level 12 gives 2.
int ServerDataTable::GetTutorialIndex(int level) const {
  const auto found = std::ranges::find(TutorialOpenLevel, level);
  return found != TutorialOpenLevel.end() ? static_cast<int>(found - TutorialOpenLevel.begin()) : -1;
}

// The first matching row wins, which is why the order of kBoosterItems matters: PreHBomb gives
// PreBoosterHBomb and not PreBoosterHBombTime. A booster without a row gives None.
ServerItemIndex ServerDataTable::GetBoosterItemIndex(BoosterType type) {
  const auto* found = std::ranges::find(kBoosterItems, type, &BoosterItem::booster);
  return found != std::end(kBoosterItems) ? found->item : ServerItemIndex::None;
}

// The timed and the plain item of a pre-booster give the same type, so going from item to type and
// back turns PreBoosterHBombTime into PreBoosterHBomb.
BoosterType ServerDataTable::GetBoosterTypeFromServerItemIndex(ServerItemIndex item) {
  const auto* found = std::ranges::find(kBoosterItems, item, &BoosterItem::item);
  return found != std::end(kBoosterItems) ? found->booster : BoosterType::NONE;
}

void LiteDailyBonusTable::SetTableFromOptionTable() {
  const auto& tables = ServerDataTable::Instance();
  // An amount one below the top of int, so that the draw's end past the maximum exists; weights whose sum is an int.
  constexpr Bounds<int> amount{0, INT_MAX - 1}, weight{0, INT_MAX / 3};
  tables.SetOptionValue("DailyBonusCoinMin", coinValueMin, amount);
  tables.SetOptionValue("DailyBonusCoinMax", coinValueMax, amount);
  tables.SetOptionValue("DailyBonusHammerMin", boosterHammerValueMin, amount);
  tables.SetOptionValue("DailyBonusHammerMax", boosterHammerValueMax, amount);
  tables.SetOptionValue("DailyBonusCandyPackMin", boosterCandyPackValueMin, amount);
  tables.SetOptionValue("DailyBonusCandyPackMax", boosterCandyPackValueMax, amount);
  // Each weight can reach 715,827,882, and three of those make 2,147,483,646, one below the top of
  // int.
  tables.SetOptionValue("DailyBonusPriorityCoin", priorityCoin, weight);
  tables.SetOptionValue("DailyBonusPriorityHammer", prioriyBoosterHammer, weight);
  tables.SetOptionValue("DailyBonusPriorityCandyPack", priorityBoosterCandyPack, weight);
}

// Draws the kind by weight first and then its amount, both from Random::Rules(). The weights lie
// end to end on one line: with 50, 30 and 20, a draw of 0 to 49 is coins, 50 to 79 hammers and 80
// to 99 candy packs. A coin or hammer weight of 0 leaves that kind no numbers.
RewardItemData LiteDailyBonusTable::GetRandRewardItemData() const {
  // The upper end of Range is left out, so a bonus of 1 to 3 asks for Range(1, 4).
  const auto between = [](int least, int most) { return Random::Rules().Range(least, most + 1); };
  const int draw = Random::Rules().Range(0, priorityCoin + prioriyBoosterHammer + priorityBoosterCandyPack);
  if (draw < priorityCoin) return {ServerItemIndex::Coin, between(coinValueMin, coinValueMax)};
  if (draw < priorityCoin + prioriyBoosterHammer) {
    return {ServerItemIndex::BoosterHammer, between(boosterHammerValueMin, boosterHammerValueMax)};
  }
  return {ServerItemIndex::BoosterCandyPack, between(boosterCandyPackValueMin, boosterCandyPackValueMax)};
}

}  // namespace Fizzgrove
