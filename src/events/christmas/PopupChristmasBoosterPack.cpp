/*
 * Carries the sale of one Christmas pack from display to closing. Start copies the package and the
 * close callback into members, or skips the popup when there is no package. The Buy button hands a
 * grant to PurchaseFlow, which answers through the success or the failure handler. Success reports
 * the purchase, counts it and closes the popup, while failure goes to the funnel alone. Kind and
 * price are set in funnel_ by Start and reused by the later reports.
 */
#include "events/christmas/PopupChristmasBoosterPack.h"

#include "analytics/AppEventManager.h"
#include "analytics/FizzgroveAppEventConsts.h"
#include "data/PlayerDataManager.h"
#include "events/SkipPopup.h"
#include "frame/SoundSFX.h"
#include "shop/IAPManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {

void PopupChristmasBoosterPack::Awake() {
  Popup::Awake();
  OnClick("Buy", {this, &PopupChristmasBoosterPack::OnBuyButtonClicked});
}

void PopupChristmasBoosterPack::Start() {
  const auto* data = DataAs<PopupDataChristmasBoosterPack>();
  const auto package = data ? _christmasEventManager->GetPackageData(data->ProductType) : std::nullopt;
  if (!package) {
    // On this path _closeCallback is never set, so the caller's callback travels through
    // eventClose instead.
    if (data) eventClose = data->CloseCallback;
    return SkipPopup(*this);
  }

  Popup::Start();
  // Must be set before IsFirstPack is asked below, because that reads it; with the default product
  // either pack would pass for the second.
  _christmasPackageData = *package;
  _closeCallback = data->CloseCallback;
  Require<Text>("Buy/Label")->SetText(IAPManager::Instance().PriceLabel(package->ProductType));
  Require<Text>("Coins")->SetText(fmt::format("x{}", package->CoinAmount));

  funnel_.kind =
      IsFirstPack() ? PurchaseTypeOfPopup::BoosterSeasonalEventPack1 : PurchaseTypeOfPopup::BoosterSeasonalEventPack2;
  funnel_.priceDollar = package->Price;
  funnel_.Shown();
}

void PopupChristmasBoosterPack::OnBuyButtonClicked() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  funnel_.ButtonClicked();
  PurchaseGrant grant{.boosterPack =
                          IsFirstPack() ? BoosterPackType::ChristmasPack_1 : BoosterPackType::ChristmasPack_2};
  // A package without coins grants the booster pack alone, with no coin entry of 0.
  if (_christmasPackageData.CoinAmount > 0)
    grant.items.push_back({ServerItemIndex::Coin, _christmasPackageData.CoinAmount});
  PurchaseFlow::Start(_christmasPackageData.ProductType, grant, {this, &PopupChristmasBoosterPack::OnPurchaseSuccess},
                      {this, &PopupChristmasBoosterPack::OnPurchaseFailed});
}

void PopupChristmasBoosterPack::OnPurchaseSuccess(const PurchaseNotice& notice) {
  // Comes before CountPurchase, since the report takes a PayCount() of 0 as the mark of a first
  // purchase.
  ReportPurchase(notice);
  PurchaseFlow::CountPurchase();
  // The step is set and the callback emptied before OnEventClose, because that calls
  // funnel_.Closed() and then _closeCallback(). The caller's action is thus kept for a closing
  // without a purchase.
  funnel_.reachedStep = PurchaseReachedStep::Purchased;
  _closeCallback = {};
  OnEventClose();
}

// Unlike the shop's offers, it reports a first purchase before the sale itself.
void PopupChristmasBoosterPack::ReportPurchase(const PurchaseNotice& notice) const {
  AppEventManager& reports = AppEventManager::Instance();
  const int gid = PurchaseFlow::ReportedLevel();
  const int before = notice.coinsBefore, gained = notice.coinsGained;
  const float price = funnel_.priceDollar;
  // Measured before the reports go out. The funnel's confirmation gets it in whole seconds, cut
  // and not rounded: 12.9 becomes 12.
  const TimeSpan sinceLastStep = Clock::Now() - AppEventManager::m_TempBox.PurchaseFunnelStepElapsedTime;
  AppEventManager::m_TempBox.coinProductType = IsFirstPack() ? CoinPurchasedProductType::BoosterSeasonalEventPack1
                                                             : CoinPurchasedProductType::BoosterSeasonalEventPack2;
  if (PlayerDataManager::Instance().PayCount() == 0)
    reports.SendAppEventFirstTimePurchase(gid, before, gained, 0, price, 0);
  reports.SendAppEventCoinPurchased(gid, before, gained, 0, price);
  PurchaseFlow::ReportPurchased(notice, price);
  PurchaseFlow::ReportCoinsEarned(notice, FizzgroveAppEventConsts::EarnedSourceBoosterPack);
  reports.SendAppEventPurchaseFunnelConfirmed(funnel_.kind, before, 0, price,
                                              static_cast<int>(sinceLastStep.TotalSeconds()));
  funnel_.Conversion(before, PurchaseReachedStep::Purchased);
}

void PopupChristmasBoosterPack::OnEventClose() {
  UIManager::Instance().SetCoinCurrencyMenuLayer(false);
  Popup::OnEventClose();
  funnel_.Closed();
  _closeCallback();
}

}  // namespace Fizzgrove
