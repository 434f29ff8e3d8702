/*
 * Turns coin purchases, coin earnings, coin spending, the steps of the purchase popup and the
 * block, coupon and random box rewards into analytics events. Callers pass amounts and balances,
 * while the rest is named by catalogue parameters or read from Box() and Player() as the event is
 * built, so that state must be up to date before a call. Report receives the events with
 * upper-case names and ReportInHouse the lower-case ones, which carry shorter parameter lists; a
 * finished purchase, an earning and a followed kind of spending feed both. The code also writes
 * shared state in m_TempBox: the running total of spent coins and the moment of the last funnel
 * step.
 */
#include <fmt/format.h>

#include <optional>

#include "analytics/reports/Catalogue.h"

namespace Fizzgrove {

using namespace Catalogue;

namespace {

// The product type is not an argument of the purchase reports: it is taken from the box, so it has
// to be stored there before any of them is sent.
ReportItem ProductType() { return {"PRODUCT_TYPE", EnumText(Box().coinProductType)}; }
// True while no payment has been counted yet. A report that uses this must go out before the new
// purchase raises PayCount(), or the very first purchase is reported as a repeat one.
ReportItem IsFirstPurchase() { return {"IS_FIRST_TIME_PURCHASE", Common::GetYesOrNo(Player().PayCount() == 0)}; }
ReportItem PopupKind(PurchaseTypeOfPopup popupType) { return {"TYPE_OF_POPUP", EnumText(popupType)}; }
ReportItem Position(int listPosition) { return {"POSITION_IN_THE_LIST", listPosition}; }
ReportItem Price(float dollars) { return {"PRICE_IN_DOLLAR", dollars}; }
ReportItem Coins(int amount) { return {"HOW_MANY_COINS", amount}; }
// Sends the level as text, so 12 becomes "Lv12". The coupon and block events use this in place of
// passing gid to Report.
ReportItem EarnLevel(int gid) { return {"EARN_LEVEL", fmt::format("Lv{}", gid)}; }

// What the in-house analytics is told about one spending of coins. The item id stays empty when
// the booster has no entry in Consts::BoosterNames.
struct Spend {
  std::string purpose;
  std::optional<std::string> itemId;
};

// Empty for the kinds of spending that the in-house analytics does not follow.
std::optional<Spend> DescribeSpend(CoinCategory category, BoosterType booster) {
  // The lookup is done ahead of the switch because two of the cases need it. Checking contains
  // first matters: at() throws for a missing key, and callers may pass a booster without a name
  // for spending that involves no booster.
  std::optional<std::string> boosterId;
  if (Consts::BoosterNames.contains(booster)) boosterId = Consts::BoosterNames.at(booster);
  // In-game items and pre-boosters are identified by the booster itself, so their item id can be
  // empty. The other followed categories have one fixed id and ignore the booster argument.
  switch (category) {
    case CoinCategory::InGameItem: return Spend{Consts::CoinPurposeIngameBooster, boosterId};
    case CoinCategory::Move: return Spend{Consts::CoinPurposeOutOfMoves, Consts::ItemIdContinue};
    case CoinCategory::DailySpin: return Spend{Consts::CoinPurposeDailySpin, Consts::ItemIdDailySpin};
    case CoinCategory::PreBooster: return Spend{Consts::CoinPurposeStartupBooster, boosterId};
    case CoinCategory::BonusBox: return Spend{Consts::CoinPurposeBonusBox, Consts::ItemIdBonusBox};
    // The daily quest reset uses one constant both as purpose and as item id.
    case CoinCategory::DailyQuest: return Spend{Consts::DailyQuestResetCoin, Consts::DailyQuestResetCoin};
    // A category added to the enum lands here until it gets its own case, and
    // SendAppEventCoinConsumed then sends no in-house event for it.
    default: return std::nullopt;
  }
}

}  // namespace

// For callers that do not know the place of purchase themselves: the catalogue parameter WHERE
// fills that slot. The overload below takes the place as a category instead, and both send the
// same event.
void AppEventManager::SendAppEventCoinPurchased(int gid, int coinBefore, int getCoin, int listPosition,
                                                float priceDollar) {
  ReportCoinPurchase(gid, coinBefore, getCoin, listPosition, priceDollar, WHERE);
}

void AppEventManager::SendAppEventCoinPurchased(int gid, int coinBefore, int getCoin, int listPosition,
                                                float priceDollar, CoinCategory where) {
  // The braces build the "WHERE" pair by hand, so this event keeps the parameter name while its
  // value comes from the argument.
  ReportCoinPurchase(gid, coinBefore, getCoin, listPosition, priceDollar,
                     {"WHERE", Common::GetCoinCategroyString(where)});
}

// Common body of both SendAppEventCoinPurchased overloads. The parameter list is kept once here,
// so the two ways of naming the place cannot drift apart; only the item in the where slot differs.
void AppEventManager::ReportCoinPurchase(int gid, int coinBefore, int getCoin, int listPosition, float priceDollar,
                                         const ReportItem& where) {
  Report("COIN_PURCHASED_M", gid,
         {kTimeStamp,
          CoinsBefore(coinBefore),
          PLAYER_LIFE_REMAINS,
          kSpending,
          PLAYER_DAYS_SINCE_LAST_LOGIN,
          PLAYER_DAYS_SINCE_LAST_PURCHASE,
          kHighestPlayable,
          LEVEL_NUMBER,
          STAGE_NUMBER,
          Coins(getCoin),
          Price(priceDollar),
          NEEDED_COINS_FOR_WHAT,
          where,
          Position(listPosition),
          ProductType(),
          IsFirstPurchase(),
          SESSION_TIME_IN_SECONDS,
          SESSION_COUNT_CLEAR,
          SESSION_COUNT_FAIL,
          PLAYER_UID});
}

// Sends the in-house event alone. SendAppEventPurchased later sends its counterpart "purchase"
// through the same ReportPrice, so both carry identical parameters and can be compared.
void AppEventManager::SendAppEventPurchaseInitiated(double localizedPrice, const std::string& isoCurrencyCode,
                                                    const std::string& productId) {
  ReportPrice("purchase_initiated", localizedPrice, isoCurrencyCode, productId);
}

// Reports a finished purchase twice, with two different prices: priceDollar goes to Report, while
// the localized price with its currency code goes to the in-house event. The level is accepted but
// not sent, which is why Report is called here without gid.
void AppEventManager::SendAppEventPurchased(int /*gid*/, int coinBefore, int getCoin, int listPosition,
                                            float priceDollar, double localizedPrice,
                                            const std::string& isoCurrencyCode, const std::string& productId) {
  Report("PURCHASES_M",
         {CoinsBefore(coinBefore), kSpending, PLAYER_DAYS_SINCE_LAST_SESSION_END, PLAYER_DAYS_SINCE_LAST_PURCHASE,
          kHighestPlayable, Coins(getCoin), Price(priceDollar), NEEDED_COINS_FOR_WHAT, WHERE, Position(listPosition),
          ProductType(), IsFirstPurchase(), PLAYER_UID, PLATFORM});
  ReportPrice("purchase", localizedPrice, isoCurrencyCode, productId);
}

// Shared by the start and the end of a purchase; only the event name differs.
void AppEventManager::ReportPrice(const std::string& name, double price, const std::string& currency,
                                  const std::string& productId) {
  // The price travels as text with up to 12 significant digits and no trailing zeros: 4.99 gives
  // "4.99" and 1500.0 gives "1500". This also hides binary rounding noise, so 0.1 + 0.2 would read
  // "0.3". The one product id fills both sku fields.
  ReportInHouse(name, {{"price", fmt::format("{:.12g}", price)},
                       {"currency", currency},
                       {"sku", productId},
                       {"internal_sku", productId}});
}

// Nothing here checks that this is the first purchase; the caller decides that. IsFirstPurchase()
// is not part of the list, as the event name already says it.
void AppEventManager::SendAppEventFirstTimePurchase(int gid, int coinBefore, int getCoin, int listPosition,
                                                    float priceDollar, int iid) {
  Report("FIRST_TIME_PURCHASE_M", gid,
         {CoinsBefore(coinBefore),
          Coins(getCoin),
          Price(priceDollar),
          Position(listPosition),
          ProductType(),
          {"PRODUCT_ID_INTERNAL", std::to_string(iid)},
          kTimeStamp,
          PLAYER_LIFE_REMAINS,
          PLAYER_DAYS_SINCE_INSTALL,
          PLAYER_DAYS_SINCE_LAST_LOGIN,
          PLAYER_DATE_OF_INSTALL,
          kHighestPlayable,
          LEVEL_NUMBER,
          STAGE_NUMBER,
          NEEDED_COINS_FOR_WHAT,
          WHERE,
          SESSION_TIME_IN_SECONDS,
          kSessionCounts,
          PLAYER_UID});
}

// The balances before and after are sent as given and are not checked against getCoin, so the
// caller must pass three numbers that agree, such as 100, 50 and 150.
void AppEventManager::SendAppEventCoinEarned(int gid, int coinBefore, int getCoin, int coinAfter, ItemEarnedBy earnedBy,
                                             const std::string& sourceCategory, const std::string& sourceId) {
  Report("COIN_EARNED_M", gid,
         {PLAYER_UID,
          CoinsBefore(coinBefore),
          CoinsAfter(coinAfter),
          PLAYER_LIFE_REMAINS,
          kSpending,
          PLAYER_DAYS_SINCE_INSTALL,
          PLAYER_DAYS_SINCE_LAST_LOGIN,
          IS_THIS_LEVEL_EVER_CLEARED,
          kHighestPlayable,
          Coins(getCoin),
          {"EARNED_BY", EnumText(earnedBy)}});
  // The source category and id reach the in-house event alone, while the first event describes the
  // origin with earnedBy.
  ReportInHouse("hard_currency_earned", {{Consts::EarnedSourceCategoryParamName, sourceCategory},
                                         {Consts::EarnedSourceIdParamName, sourceId},
                                         {"quantity", getCoin}});
}

void AppEventManager::SendAppEventCoinConsumed(int usedCoin, int gid, int coinBefore, int coinAfter,
                                               CoinCategory category, const std::string& specificType, int iid,
                                               BoosterType boosterType) {
  // The total grows for every category, including those for which DescribeSpend returns nothing.
  // It must be raised once per spending, so this method should not be called again to resend an
  // event.
  m_TempBox.TotalSpentCoin += usedCoin;
  // The specific type and its number are joined into one text: "Hammer" with iid 7 is sent as
  // "Hammer (7)".
  Report("COIN_CONSUMED_M", gid,
         {PLAYER_UID,
          kTimeStamp,
          kSpending,
          STAGE_NUMBER,
          LEVEL_NUMBER,
          CoinsBefore(coinBefore),
          CoinsAfter(coinAfter),
          PLAYER_LIFE_REMAINS,
          IS_THIS_LEVEL_EVER_CLEARED,
          {"CATEGORY", Common::GetCoinCategroyString(category)},
          {"SPECIFIC_TYPE", fmt::format("{} ({})", specificType, iid)},
          Coins(usedCoin),
          WHERE,
          SESSION_TIME_IN_SECONDS,
          kSessionCounts,
          LEVEL_PLAY_TYPE});
  // The in-house event depends on the category, unlike the one above, which is sent for any
  // spending.
  if (const auto spend = DescribeSpend(category, boosterType)) {
    // The item id is passed on as an optional, so a booster without a name is still reported with
    // its purpose and quantity.
    ReportInHouse(
        "hard_currency_spent",
        {{"purpose", spend->purpose}, EventParam::OptionalText("item_id", spend->itemId), {"quantity", usedCoin}});
  }
}

// First step of the purchase funnel. It has no list position or price yet, so it builds its own
// list instead of using ReportFunnelStep.
void AppEventManager::SendAppEventPurchaseFunnelPopupShown(PurchaseTypeOfPopup popupType) {
  // Despite its name the field holds a point in time, not a duration. It marks when this step
  // happened, so the time to the next step can be measured from it.
  m_TempBox.PurchaseFunnelStepElapsedTime = Clock::Now();
  Report(
      "PURCHASE_FUNNEL_POPUP_SHOWN_M_1",
      {WHERE, NEEDED_COINS_FOR_WHAT, PLAYER_UID, PLATFORM, kTimeStamp, PLAYER_LIFE_REMAINS, PLAYER_DAYS_SINCE_INSTALL,
       PLAYER_DAYS_SINCE_LAST_PURCHASE, kHighestPlayable, PopupKind(popupType), PLAYER_COIN_BALANCE_BEFORE_EVENT});
}

// Clicking and canceling read the balance from the player at the time of the call. Confirming
// takes coinBefore from the caller instead, because by then the purchased coins may already be in
// the balance.
void AppEventManager::SendAppEventPurchaseFunnelButtonClicked(PurchaseTypeOfPopup popupType, int listPosition,
                                                              float priceDollar, int secondsSinceLastStep) {
  ReportFunnelStep("PURCHASE_FUNNEL_BUTTON_CLICKED_M_1", popupType, Player().Coin, listPosition, priceDollar,
                   secondsSinceLastStep);
}

void AppEventManager::SendAppEventPurchaseFunnelCanceled(PurchaseTypeOfPopup popupType, int listPosition,
                                                         float priceDollar, int secondsSinceLastStep) {
  ReportFunnelStep("PURCHASE_FUNNEL_CANCELED_M_1", popupType, Player().Coin, listPosition, priceDollar,
                   secondsSinceLastStep);
}

void AppEventManager::SendAppEventPurchaseFunnelConfirmed(PurchaseTypeOfPopup popupType, int coinBefore,
                                                          int listPosition, float priceDollar,
                                                          int secondsSinceLastStep) {
  ReportFunnelStep("PURCHASE_FUNNEL_CONFIRMED_M_1", popupType, coinBefore, listPosition, priceDollar,
                   secondsSinceLastStep);
}

// Common body of the click, cancel and confirm steps, so their parameters match and the steps can
// be compared.
void AppEventManager::ReportFunnelStep(const std::string& name, PurchaseTypeOfPopup popupType, int coins,
                                       int listPosition, float priceDollar, int secondsSinceLastStep) {
  // Restarts the step clock. The caller must work out secondsSinceLastStep from the old value
  // before calling, since that value is lost here.
  m_TempBox.PurchaseFunnelStepElapsedTime = Clock::Now();
  Report(name, {WHERE,
                NEEDED_COINS_FOR_WHAT,
                PLAYER_UID,
                PLATFORM,
                PLAYER_LIFE_REMAINS,
                PLAYER_DAYS_SINCE_INSTALL,
                PLAYER_DAYS_SINCE_LAST_PURCHASE,
                kHighestPlayable,
                SESSION_TIME_IN_SECONDS,
                PopupKind(popupType),
                CoinsBefore(coins),
                Position(listPosition),
                Price(priceDollar),
                {"TIME_ELAPSED_SINCE_LAST_STEP_IN_SEC", secondsSinceLastStep}});
}

// Sums up a popup by the furthest step reached. Its time counts from the opening of the popup, not
// from the previous step, and it leaves the step clock alone.
void AppEventManager::SendAppEventPurchaseFunnelConversionRate(PurchaseTypeOfPopup popupType, PurchaseReachedStep step,
                                                               int coinBefore, int listPosition, float priceDollar,
                                                               int secondsSinceOpened) {
  // The step number is raised by one so that it starts at 1 in reports: the enum value 0 is sent
  // as "1. " followed by its name. The leading number also keeps the steps in order when sorted as
  // text, as long as there are fewer than ten.
  Report("PURCHASE_FUNNEL_CONVERSION_RATE_M_1",
         {{"PURCHASE_STEP_REACHED", fmt::format("{}. {}", static_cast<int>(step) + 1, EnumText(step))},
          PopupKind(popupType),
          CoinsBefore(coinBefore),
          Position(listPosition),
          Price(priceDollar),
          {"TIME_ELAPSED_SINCE_POPUP_OPENED", secondsSinceOpened},
          WHERE,
          NEEDED_COINS_FOR_WHAT});
}

// Coupon points follow the same pattern as blocks below: the amount, both balances as the caller
// gives them, and the level as text.
void AppEventManager::SendAppEvenCouponBlock(int points, int gid, int pointsBefore, int pointsAfter,
                                             const std::string& kind) {
  Report("COUPON_POINT_EARN", {kPlayerProfile,
                               kSessionCounts,
                               {"HOW_MANY_POINTS", points},
                               EarnLevel(gid),
                               {"PLAYER_POINT_BALANCE_BEFORE_EVENT", pointsBefore},
                               {"PLAYER_POINT_BALANCE_AFTER_EVENT", pointsAfter},
                               {"SPECIFIC_TYPE", kind}});
}

void AppEventManager::SendAppEvenGetBlock(int blocks, const std::string& kind, int blocksBefore, int blocksAfter,
                                          int gid) {
  Report("BLOCK_EARN", {kPlayerProfile,
                        kSessionCounts,
                        {"HOW_MANY_BLOCKS", blocks},
                        {"BLOCK_TYPE", kind},
                        {"PLAYER_BLOCK_BALANCE_BEFORE_EVENT", blocksBefore},
                        {"PLAYER_BLOCK_BALANCE_AFTER_EVENT", blocksAfter},
                        EarnLevel(gid)});
}

// The level, the coin flag and the coin balance are accepted but not sent. The reward is described
// twice from the same item, once as a general type and once as a specific one that also depends on
// rewardValue.
void AppEventManager::SendAppEventRandomBoxResult(int boxesOpened, int /*gid*/, bool /*openByCoin*/, int /*ownedCoin*/,
                                                  ServerItemIndex item, int rewardValue, bool allOpen) {
  Report("RANDOMBOX_CONVERSION_M",
         {kRandomBoxSet,
          {"HOW_MANY_BOXES_OPENED", boxesOpened},
          {"USED_ALL_OPEN", Common::GetYesOrNo(allOpen)},
          {"REWARD_TYPE", Common::GetServerItemRewardType(item, true)},
          {"SPECIFICREWARD_TYPE_SPECIFIC_TYPE", Common::GetServerItemRewardTypeSpecific(item, rewardValue)}});
}

}  // namespace Fizzgrove
