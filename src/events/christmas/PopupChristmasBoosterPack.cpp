#include "events/christmas/PopupChristmasBoosterPack.h"

#include "analytics/FizzgroveAppEventConsts.h"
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
    if (data) eventClose = data->CloseCallback;
    return SkipPopup(*this);
  }

  Popup::Start();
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
  if (_christmasPackageData.CoinAmount > 0)
    grant.items.push_back({ServerItemIndex::Coin, _christmasPackageData.CoinAmount});
  PurchaseFlow::Start(_christmasPackageData.ProductType, grant, {this, &PopupChristmasBoosterPack::OnPurchaseSuccess},
                      {this, &PopupChristmasBoosterPack::OnPurchaseFailed});
}

void PopupChristmasBoosterPack::OnPurchaseSuccess(const PurchaseNotice& notice) {
  const auto product = IsFirstPack() ? CoinPurchasedProductType::BoosterSeasonalEventPack1
                                     : CoinPurchasedProductType::BoosterSeasonalEventPack2;
  funnel_.Purchased(notice, product, FizzgroveAppEventConsts::EarnedSourceBoosterPack);
  _closeCallback = {};
  OnEventClose();
}

void PopupChristmasBoosterPack::OnEventClose() {
  UIManager::Instance().SetCoinCurrencyMenuLayer(false);
  Popup::OnEventClose();
  funnel_.Closed();
  _closeCallback();
}

}  // namespace Fizzgrove
