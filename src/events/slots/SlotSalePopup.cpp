/*
 * Sells a one-time pack inside an event, in one version for players who have paid before and
 * another for the rest. Start settles which version applies, and the display, the purchase and the
 * reports all follow that choice. A successful purchase is reported, counted and then closes the
 * popup through the coin effect. The two constructors at the top supply the products, discounts
 * and report categories of each event.
 */
#include "events/slots/SlotSalePopup.h"

#include "analytics/AppEventManager.h"
#include "analytics/FizzgroveAppEventConsts.h"
#include "events/quests/DailyQuestRewardItemUI.h"
#include "events/season/SeasonEvents.h"
#include "events/state/UserLocalSlotTime.h"
#include "frame/SoundSFX.h"
#include "shop/IAPManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

// The coins come first.
std::vector<PurchaseGrant::Item> PackFor(bool isPayer) {
  using enum ServerItemIndex;
  // The order matters: ShowPack takes the first entry as the coins and hands the rest to the item
  // cells in turn.
  if (isPayer) return {{Coin, 250}, {BoosterHammer, 3}, {BoosterCandyPack, 3}, {BoosterHBomb, 3}, {BoosterVBomb, 3}};
  return {{Coin, 25}, {BoosterHammer, 1}, {PreBoosterHBomb, 1}, {PreBoosterSimpleBomb, 1}};
}

void ShowPrice(Ref<Text> text, StoreProductType product) {
  const std::string price = IAPManager::Instance().PriceLabel(product);
  // A layout may lack the text, and the label may be empty; then whatever the layout shows stays.
  if (text && !price.empty()) text->SetText(price);
}

}  // namespace

// Neither offer has a title, so the layout's own stays in place.
PopupSlotSale::PopupSlotSale()
    : SlotSalePopup({.key = EventConstants::eEventKey::HALLOWEEN,
                     .forPayers = {StoreProductType::Halloween_package_1, 67, PurchaseTypeOfPopup::HalloweenOffer1,
                                   CoinPurchasedProductType::HalloweenEventPack_1},
                     .forOthers = {StoreProductType::Halloween_package_2, 40, PurchaseTypeOfPopup::HalloweenOffer2,
                                   CoinPurchasedProductType::HalloweenEventPack_2},
                     .category = CoinCategory::Halloween_Slot,
                     .earnedBy = ItemEarnedBy::HalloweenEventPack,
                     .source = FizzgroveAppEventConsts::EarnedSourceSlotSale}) {}

PopupSaintSale::PopupSaintSale()
    : SlotSalePopup(
          {.key = EventConstants::eEventKey::SAINTPATRICK,
           .forPayers = {StoreProductType::SaintPatrick_package_1, 90, PurchaseTypeOfPopup::SaintPatrickOffer1,
                         CoinPurchasedProductType::SaintEventPack_1, "Leprechaun Pack"},
           .forOthers = {StoreProductType::SaintPatrick_package_2, 80, PurchaseTypeOfPopup::SaintPatrickOffer2,
                         CoinPurchasedProductType::SaintEventPack_2, "Clover Pack"},
           .category = CoinCategory::SaintPatrick_Slot,
           .earnedBy = ItemEarnedBy::SaintPatickEventPack,
           .source = FizzgroveAppEventConsts::EarnedSourceEventPack}) {}

void SlotSalePopup::Awake() {
  Popup::Awake();
  UseClosingByBlocker = false;
  IsCloseEvent = true;
  OnClick("Buy", {this, &SlotSalePopup::OnPressButtonBuy});
}

void SlotSalePopup::Start() {
  // Fixed once for the popup's life. Asking again after the purchase is counted would turn a
  // first-time buyer into a payer, and CurrentOffer would switch to the other pack.
  IsPayUser = PlayerDataManager::Instance().PayCount() != 0;
  ShowPack();
  Popup::Start();
  UIManager::Instance().SetCoinCurrencyMenuLayer(true);
  // Needs IsPayUser, because CurrentOffer chooses by it. The price stored next is used again in
  // the purchase reports.
  funnel_.kind = CurrentOffer().funnelKind;
  funnel_.priceDollar = IAPManager::GetProductInfo(CurrentOffer().product).PriceDollar();
  // Not Shown(), which would forget the coin category that its opener has noted.
  AppEventManager::Instance().SendAppEventPurchaseFunnelPopupShown(funnel_.kind);
}

void SlotSalePopup::ShowPack() {
  const Offer& offer = CurrentOffer();
  ShowPrice(Require<Text>("Buy/Label"), offer.product);
  ShowPrice(Find<Text>("OriginalPrice"), IsPayUser ? StoreProductType::CoinPackage_4 : StoreProductType::Coin1);
  Require<Text>("SaleRate")->SetText(fmt::format("{}% off", offer.saleRate));
  if (offer.title) Require<Text>("Title")->SetText(offer.title);

  const auto pack = PackFor(IsPayUser);
  Require<Text>("Coins")->SetNumber(pack.front().count);
  std::size_t entry = 1;
  for (const auto& cell : FindAll<DailyQuestRewardItemUI>("Item")) {
    // Surplus cells are hidden: the small pack has three items after its coins and fills three
    // cells, the large one fills four.
    SetActive(cell, entry < pack.size());
    if (entry < pack.size()) cell->SetUI(pack[entry].item, pack[entry].count);
    ++entry;
  }
}

void SlotSalePopup::OnPressButtonBuy() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  funnel_.ButtonClicked();
  // Built by the same function and flag as the display, so the player is granted what was shown.
  PurchaseFlow::Start(CurrentOffer().product, {.items = PackFor(IsPayUser)}, {this, &SlotSalePopup::OnPurchaseSuccess},
                      {this, &SlotSalePopup::OnPurchaseFailed});
}

void SlotSalePopup::OnPurchaseSuccess(const PurchaseNotice& notice) {
  // Must come before CountPurchase: it recognises a first purchase by a count that is still 0.
  ReportPurchase(notice);
  PurchaseFlow::CountPurchase();
  funnel_.reachedStep = PurchaseReachedStep::Purchased;
  SendAppEventPurchaseFunnel(notice.coinsBefore, PurchaseReachedStep::Purchased);

  auto* state = SeasonEvents::StateOf<UserLocalSlotTime>(event_.key);
  // The count now includes this purchase. Going from 0 to 1 leaves the special offer available,
  // while going from 3 to 4 updates its state. There may be no state for the event, hence the null
  // check.
  if (state && PlayerDataManager::Instance().PayCount() != 1) state->UpdateSpecialShop();
  // Closing is passed along as the effect's callback instead of being called here directly.
  UIManager::Instance().ShowGetCoinEffect(Require("CoinIcon"), Vec2(0), {this, &SlotSalePopup::OnEventClose},
                                          notice.coinsGained);
}

void SlotSalePopup::ReportPurchase(const PurchaseNotice& notice) const {
  AppEventManager& reports = AppEventManager::Instance();
  const PlayerDataManager& player = PlayerDataManager::Instance();
  const int gid = PurchaseFlow::ReportedLevel();
  const int before = notice.coinsBefore, gained = notice.coinsGained;
  const float price = funnel_.priceDollar;
  const TimeSpan sinceLastStep = Clock::Now() - AppEventManager::m_TempBox.PurchaseFunnelStepElapsedTime;

  AppEventManager::m_TempBox.coinProductType = CurrentOffer().reportedProduct;
  reports.SendAppEventCoinPurchased(gid, before, gained, 0, price, event_.category);
  PurchaseFlow::ReportPurchased(notice, price);
  reports.SendAppEventCoinEarned(gid, before, gained, player.Coin, event_.earnedBy, event_.source, notice.product.id);
  if (player.PayCount() == 0) reports.SendAppEventFirstTimePurchase(gid, before, gained, 0, price, 0);
  // The cast drops the fraction, so 12.8 seconds are reported as 12.
  reports.SendAppEventPurchaseFunnelConfirmed(funnel_.kind, before, 0, price,
                                              static_cast<int>(sinceLastStep.TotalSeconds()));
}

void SlotSalePopup::OnEventClose() {
  UIManager::Instance().SetCoinCurrencyMenuLayer(false);
  Popup::OnEventClose();
  // The funnel and the close action are used after the base class has closed the popup, so the
  // object must outlive that call.
  funnel_.Closed();
  ActionCloseEvent();
}

}  // namespace Fizzgrove
