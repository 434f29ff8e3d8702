/*
 * Reports what happens around the levels: session starts and daily status, test groups, daily and
 * event spins, trophy and quest rewards, cross promotion and the age gate. Most methods build one
 * parameter list from their arguments, catalogue parameters and the current Player() state, then
 * hand it to Report or ReportInHouse; the daily spin uses both. Nothing is written to the player
 * here, so the order matters to the caller: balances and the time of the last bonus are reported
 * as they stand at the call. The Halloween helpers translate item numbers into names and coin
 * values.
 */
#include <algorithm>
#include <map>

#include "analytics/reports/Catalogue.h"

namespace Fizzgrove {

using namespace Catalogue;

namespace {

// Stands for a player who has watched no ads at all, where a ratio of days to ads cannot be
// computed. It lies far below the usual negative results, though an account with one ad in 1000
// days would give the same number.
constexpr int kLoyaltyWithoutAds = -1000;
// Balance that separates the two groups in the season spin report.
constexpr int kSeasonSpinCoins = 50;
// Upper limit for a reported age; higher entries are lowered to it.
constexpr int kMaxAgeYears = 100;

// Shared by both age gate events, so the start and the response can be compared on the same
// parameters.
constexpr ParamType kAgeGateSet[] = {
    DEVICE_MODEL, DID_PLAYER_EVER_PAY, IS_FIRST_SESSION, PLAYER_LEVEL_HIGHEST_PLAYABLE, OS_VERSION, PLATFORM};

// Ads a day for a player who watches more than one a day; otherwise days an ad, negated.
int AdsLoyalty(int days, int ads) {
  // Must come first: with 0 days and 5 ads the last line would divide by zero. An account in its
  // first day therefore gets 0, whether or not it has watched ads.
  if (days == 0) return 0;
  // Guards the other division, days by ads.
  if (ads == 0) return kLoyaltyWithoutAds;
  // Whole-number division drops the rest. 3 days and 10 ads give 3, 10 days and 3 ads give -3, and
  // equal numbers give -1, so a result of 1 means more than one ad a day but fewer than two.
  return days < ads ? ads / days : -(days / ads);
}

ReportItem::Parameters ShopTest(const std::string& abTest, int coinBefore, int coinAfter) {
  ReportItem::Parameters parameters;
  // The items are of different kinds, some standing for one parameter and some for a group.
  // AppendTo writes each into one flat list, which the callers can then place in their own list as
  // a single item.
  for (const ReportItem& item : std::initializer_list<ReportItem>{kPlayerProfile,
                                                                  PLAYER_AVERAGE_PRICE_PER_PURCHASE,
                                                                  CoinsBefore(coinBefore),
                                                                  CoinsAfter(coinAfter),
                                                                  {"USER_TYPE", abTest}}) {
    item.AppendTo(parameters, 0);
  }
  return parameters;
}

ReportItem DaysSinceLastBonus() {
  // Must be read before the new bonus updates lastRecvDailyBonusDateTime, or the gap is always
  // close to zero. Both the daily spin and the Halloween slot use this same date.
  return {"DAYS_SINCE_LAST_BONUS_COLLECTED", (Clock::Now() - Player().lastRecvDailyBonusDateTime).Days()};
}

}  // namespace

// A snapshot made up of the player's current state, with no arguments. Nothing here limits it to
// once a day; that is up to the caller.
void AppEventManager::SendAppEventDailyPlayerStatus() {
  Report("DAILY_PLAYER_STATUS_M_2", {PLAYER_UID,
                                     PLAYER_LOGGED_IN_AS,
                                     PLATFORM,
                                     PLAYER_COIN_BALANCE_BEFORE_EVENT,
                                     kSpending,
                                     PLAYER_AVERAGE_PRICE_PER_PURCHASE,
                                     PLAYER_DAYS_SINCE_LAST_PURCHASE,
                                     PLAYER_DAYS_SINCE_INSTALL,
                                     PLAYER_LEVEL_HIGHEST_PLAYABLE,
                                     PLAYER_DATE_OF_INSTALL,
                                     PLAYER_STAGE_HIGHEST_PLAYABLE,
                                     DID_PLAYER_EVER_PAY,
                                     PLAYER_ITEM_REMAINS_MAGICHAMMER,
                                     PLAYER_ITEM_REMAINS_CANDYCRANE,
                                     PLAYER_ITEM_REMAINS_CANDYBOMB,
                                     PLAYER_NUMBER_OF_GAME_FRIENDS,
                                     PLAYER_DAYS_SINCE_LAST_SESSION_END,
                                     PLAYER_RESOURCE_REMAINS_WATER,
                                     PLAYER_RESOURCE_REMAINS_STARCANDY,
                                     {"UI_TYPE", Player().adtest_type}});
}

void AppEventManager::SendAppEventPlayerSessionStart(int hoursAway, SessionStartedAs startedAs) {
  // Read once, so the total and the loyalty figure in the same event rest on the same count.
  const int ads = Player().adsCount;
  // The loyalty figure uses the age of the account as its number of days. Push permission is sent
  // as a fixed "N/A", which keeps the parameter present in the event.
  Report("PLAYER_SESSION_START_M", {PLATFORM,
                                    OS_VERSION,
                                    DEVICE_MODEL,
                                    SCREEN_RESOLUTION,
                                    PLAYER_UID,
                                    PLAYER_LOGGED_IN_AS,
                                    kSpending,
                                    PLAYER_DAYS_SINCE_INSTALL,
                                    PLAYER_DAYS_SINCE_LAST_PURCHASE,
                                    PLAYER_DAYS_SINCE_LAST_LOGIN,
                                    kHighestPlayable,
                                    IS_FIRST_SESSION,
                                    DID_PLAYER_EVER_PAY,
                                    kTimeStamp,
                                    {"IS_PUSH_ALLOWED", "N/A"},
                                    {"PLAYER_HOURS_SINCE_LAST_SESSION_END", hoursAway},
                                    {"SESSION_STARTED_AS", EnumText(startedAs)},
                                    {"PLAYER_TOTAL_ADS_COUNT", ads},
                                    {"ADS_LOYALTY", AdsLoyalty(Common::GetDurationAfterAccountCreated(), ads)},
                                    {"UI_TYPE", Player().adtest_type}});
}

void AppEventManager::SendAppEventPlayerADSource() {
  Report("SEGMENT_UA_SOURCE_M", {IS_ORGANIC_PRESUMABLY, AD_NETWORK, AD_CAMPAIGN_NAME, PLATFORM, PLAYER_UID,
                                 PLAYER_LOGGED_IN_AS, PLAYER_DATE_OF_INSTALL, DID_PLAYER_EVER_PAY});
}

void AppEventManager::SendAppEvenABTest(const std::string& abTest) {
  Report("AB_Test", {PLATFORM, PLAYER_UID, {"USER_TYPE", abTest}});
}

// Clicking and entering send the same parameters under different names. The purchase variant
// leaves out the place, so it takes no such argument.
void AppEventManager::SendAppEvenShopABTestClick(const std::string& abTest, int coinBefore, int coinAfter,
                                                 const std::string& where) {
  Report("SHOP_AB_TEST_CLICK", {ShopTest(abTest, coinBefore, coinAfter), {"WHERE", where}});
}

void AppEventManager::SendAppEvenShopABTestEnter(const std::string& abTest, int coinBefore, int coinAfter,
                                                 const std::string& where) {
  Report("SHOP_AB_TEST_ENTER", {ShopTest(abTest, coinBefore, coinAfter), {"WHERE", where}});
}

void AppEventManager::SendAppEvenShopABTestPurchase(const std::string& abTest, int coinBefore, int coinAfter) {
  // The braces wrap the finished list as one item, in the same way as the two methods above.
  Report("SHOP_AB_TEST_PURCHASE", {ShopTest(abTest, coinBefore, coinAfter)});
}

// The switch count and both texts are passed on as given; nothing is counted here.
void AppEventManager::SendAppEventUIAB(int switchCount, const std::string& specificType, const std::string& uiType) {
  Report("UI_AB", {kPlayerProfile,
                   kSessionCounts,
                   {"SPECIFIC_TYPE", specificType},
                   {"PLAYER_SWITCH_COUNT", switchCount},
                   {"UI_TYPE", uiType}});
}

// The reward value is accepted but not sent; the reward is described by its index and type. The
// coin balance is a catalogue parameter rather than an argument.
void AppEventManager::SendAppEventDailySpinBonusCollected(bool isAutoPopup, int spinIndex, ServerItemIndex item,
                                                          int /*rewardValue*/, bool spinByCoin) {
  Report("DAILY_SPIN_COLLECTED", {DaysSinceLastBonus(),
                                  {"REWARD_INDEX", spinIndex},
                                  {"REWARD_TYPE", Common::GetServerItemRewardType(item, true)},
                                  {"ACCESSED_BY", isAutoPopup ? "Automatic Popup" : "Icon in Lobby"},
                                  PLAYER_COIN_BALANCE_BEFORE_EVENT,
                                  {"SPIN_TYPE", spinByCoin ? "Coin" : "Free"},
                                  kHighestPlayable,
                                  DID_PLAYER_EVER_PAY,
                                  PLAYER_DAYS_SINCE_INSTALL,
                                  kTimeStamp,
                                  PLAYER_UID,
                                  SESSION_TIME_IN_SECONDS});
  // The same flag is worded differently for each receiver: a spin paid with coins is "Coin" above
  // and "purchased" here, a free one "Free" and "normal".
  ReportInHouse("daily_spin", {{"source", spinByCoin ? "purchased" : "normal"}});
}

std::string AppEventManager::ToHalloweenAccess(eHalloweenSlotAccessed access) {
  // Any access other than the automatic popup and the icon is reported as "ETC", so a new enum
  // value needs its own branch to be visible.
  if (access == eHalloweenSlotAccessed::AUTOMATIC) return "Automatic Popup";
  return access == eHalloweenSlotAccessed::ICON ? "Icon in Lobby" : "ETC";
}

std::string AppEventManager::GetHalloweenRewardType(int itemIndex) {
  // Built once, on the first call, and then shared. Its keys are item numbers, not positions on
  // the slot, and a number without an entry becomes "ETC".
  static const std::map<int, std::string> kNames = {{1, "Coin"},          {7, "Hammer"},         {8, "Bomb"},
                                                    {16, "Shuffle"},      {17, "HBomb"},         {18, "VBomb"},
                                                    {19, "BoosterMove3"}, {20, "BoosterHVBomb"}, {21, "BoosterBomb"}};
  return kNames.contains(itemIndex) ? kNames.at(itemIndex) : "ETC";
}

float AppEventManager::GetHalloweenSpinValueToSum(int itemIndex, int count) {
  // Worth of one piece of each item, counted in coins, which are worth 1 themselves. Items 16 and
  // 19 have a name in the table above but no value here, so they add nothing.
  static const std::map<int, int> kCoinValues = {{1, 1}, {7, 8}, {8, 29}, {17, 19}, {18, 19}, {20, 3}, {21, 3}};
  // Two bombs, item 8, give 2 * 29 = 58, and 100 coins give 100. An unlisted item gives 0 whatever
  // the count.
  return kCoinValues.contains(itemIndex) ? static_cast<float>(count * kCoinValues.at(itemIndex)) : 0;
}

// rewardIndex is sent as a number and also looked up by GetHalloweenRewardType, so it must be an
// item number from that table. A mere slot position would be given the wrong name or "ETC". The
// count is accepted but not sent.
void AppEventManager::SendAppEventHalloweenSlot(int coinBefore, int coinAfter, eHalloweenSlotAccessed access,
                                                int rewardIndex, int /*count*/, eHalloweenSpinType spinType) {
  Report("HALLOWEEN_SLOT_COLLECTED", {{"ACCESSED_BY", ToHalloweenAccess(access)},
                                      DaysSinceLastBonus(),
                                      CoinsBefore(coinBefore),
                                      CoinsAfter(coinAfter),
                                      {"REWARD_INDEX", rewardIndex},
                                      {"REWARD_TYPE", GetHalloweenRewardType(rewardIndex)},
                                      {"SPIN_TYPE", EnumName(spinType)},
                                      DID_PLAYER_EVER_PAY,
                                      PLAYER_DAYS_SINCE_INSTALL,
                                      PLAYER_LEVEL_HIGHEST_PLAYABLE,
                                      SESSION_TIME_IN_MINUTES,
                                      SESSION_TIME_IN_SECONDS,
                                      kTimeStamp,
                                      VERSION_MOBILE_CLIENT});
}

void AppEventManager::SendAppEventSeansonSpinEventCollected(const std::string& eventName, int gid, int spinCount,
                                                            int itemIndex, const std::string& rewardType) {
  // Two parameters describe the spin by different means. The group depends on the balance at the
  // time of the call: 49 coins is "Under" and 50 is "Up". Whether it was paid depends on
  // spinCount, where 0 means the free spin and any other number a coin spin. The level comes from
  // gid, written out under its usual name.
  Report("COMMONEVENT_SPIN_COLLECTED",
         {DID_PLAYER_EVER_PAY,
          PLATFORM,
          PLAYER_COIN_BALANCE_BEFORE_EVENT,
          {"LEVEL_NUMBER", gid},
          {"COMMONEVENT_SPIN_COUNT", spinCount},
          {"COMMONEVENT_SPIN_TYPE", Player().Coin < kSeasonSpinCoins ? "50 Coin Under Spin" : "50 Coin Up Spin"},
          {"COMMONEVENT_ITEM_INDEX", itemIndex},
          {"COMMONEVENT_NAME", eventName},
          {"SPIN_TYPE", spinCount != 0 ? "Coin" : "Free"},
          {"COMMONEVEBT_SPIN_REWARD_TYPE", rewardType}});
}

void AppEventManager::SendAppEventTrophyMasterComplete(int amount) {
  ReportInHouse(Consts::TrophyMasterComplete, {{Consts::TrophyMasterAmount, amount}});
}

void AppEventManager::SendAppEventDailyQuestCurrencyEarned() {
  ReportInHouse(Consts::CurrencyEarned, {{"source", Consts::DailyQuestReward}});
}

// One flag picks between two events with the same parameters: a click counts as landed, otherwise
// it is a mere impression.
void AppEventManager::SendAppEventCrossPromo(bool clicked, const std::string& from, const std::string& destination) {
  ReportInHouse(clicked ? "cross_promo_landed" : "cross_promo_impression",
                {{"from", from}, {"destination", destination}});
}

void AppEventManager::SendAppEventAgeGateStart() { Report("PLAYER_AGE_GATE_START", {kAgeGateSet}); }

void AppEventManager::SendAppEventAgeGateResponse(int age) {
  // The age is forced into 0 to 100 before it is sent, so -5 becomes 0 and 130 becomes 100. These
  // end values can therefore stand for entries outside the range as well as for real ones.
  Report("PLAYER_AGE", {kAgeGateSet, {"PLAYER_AGE", std::clamp(age, 0, kMaxAgeYears)}});
}

}  // namespace Fizzgrove
