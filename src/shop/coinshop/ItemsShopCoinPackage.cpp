/*
 * Shows one bundle on a card and sells it, as the normal product or as a discount variant.
 * SetToNormalPackage has to come first: it stores the bundle that the other methods read, and most
 * of them return early without one. The product for sale is worked out from the coupon state at
 * each use, so price, struck-out price and purchase follow the same rule. After a sale the card
 * reports it, starts the coin effect, counts the purchase and then tells whoever registered a
 * callback.
 */
#include "shop/coinshop/ItemsShopCoinPackage.h"

#include <map>

#include "analytics/AppEventManager.h"
#include "analytics/FizzgroveAppEventConsts.h"
#include "data/PlayerDataManager.h"
#include "frame/Utils.h"
#include "frame/texts/LocalizingStringManager.h"
#include "shop/ShopWidgets.h"
#include "shop/coinshop/PopupShopCoin.h"
#include "shop/coinshop/ShopCatalogue.h"
#include "shop/coinshop/ShopPackageParts.h"

namespace Fizzgrove {
namespace {

// Knows normal products only, so callers pass the bundle's ProductType and not the variant sold.
// Other products give nullopt.
std::optional<CoinPurchasedProductType> ReportedKindOf(StoreProductType product) {
  using enum StoreProductType;
  using Kind = CoinPurchasedProductType;
  static const std::map<StoreProductType, Kind> kKinds = {
      {CoinPackage_1, Kind::Candy_Bundle},   {CoinPackage_2, Kind::Burst_Bundle},
      {CoinPackage_3, Kind::Sweet_Bundle},   {CoinPackage_4, Kind::VIP_Bundle},
      {CoinPackage_5, Kind::VVIP_Bundle},    {StepPackage_1, Kind::StepSalePack_1},
      {StepPackage_2, Kind::StepSalePack_2}, {StepPackage_3, Kind::StepSalePack_3},
      {StepPackage_4, Kind::StepSalePack_4}, {StepPackage_5, Kind::StepSalePack_5}};
  return kKinds.contains(product) ? std::optional(kKinds.at(product)) : std::nullopt;
}

}  // namespace

void ItemsShopCoinPackage::Configure(const Properties& properties) { properties.Read("ownButton", ownButton_); }

void ItemsShopCoinPackage::Awake() {
  // The attribute must have been read by now, since the button is wired up only here.
  if (ownButton_) ShopWidgets::OnPress(*this, "Buy", {this, &ItemsShopCoinPackage::OnPressPurchaseButton});
}

void ItemsShopCoinPackage::SetToNormalPackage(const ShopCoinPackageData* data,
                                              PurchaseTypeOfPopup purchaseTypeOfPopup) {
  // Keeps the pointer and not a copy, so the data must live as long as the card uses it. Null is
  // stored too, which makes later price updates and presses do nothing.
  _coinPackageData = data;
  SetActive(object(), data != nullptr);
  if (!data) return;
  funnel_.kind = purchaseTypeOfPopup;
  funnel_.priceDollar = data->PriceDollar;

  // Cards differ in layout: points, name and picture may be absent, while the coin text and the
  // buy button are required.
  if (const auto points = Find<Text>("Points")) points->SetText(fmt::format("+{}", data->CouponPoint));
  SetActive(Find("PointBadge"), data->CouponPoint > 0);
  if (const auto name = Find<Text>("Name")) name->SetText(Localized(ShopCatalogue::TitleKeyOf(data->ProductType)));
  if (const auto picture = Find<ShopPackageImage>("Picture")) picture->SetImage(data->ProductType);
  Require<Text>("Coins")->SetText(Utils::GetCurrencyNumberString(data->CoinValue));
  SetBadge();
  UpdatePrice();
  SetSalePrice();
  ShowRewards();
}

void ItemsShopCoinPackage::ShowRewards() {
  const std::vector<RewardItemData>& rewards = _coinPackageData->RewardItemDataList;
  const auto widgets = FindAll<ShopPackageItemUI>("Reward");
  for (size_t slot = 0; slot < widgets.size(); ++slot) {
    // Rewards keep their slot. With three widgets and the rewards A, None, B, the middle widget is
    // hidden and B stays in the third. Widgets past the end of the list are hidden, and rewards
    // beyond the last widget aren't shown.
    const bool isFilled = slot < rewards.size() && rewards[slot].item_index != ServerItemIndex::None;
    SetActive(widgets[slot], isFilled);
    if (isFilled) widgets[slot]->SetUI(rewards[slot].item_index, rewards[slot].value);
  }
}

void ItemsShopCoinPackage::SetBadge() {
  SetActive(Find("BestValue"), _coinPackageData && _coinPackageData->BestValueBadge);
}

StoreProductType ItemsShopCoinPackage::GetCurrentProductType() const {
  if (!_coinPackageData) return StoreProductType::None;
  const auto& player = PlayerDataManager::Instance();
  // The current discount picks the variant, but it counts only while a coupon is held. A bundle
  // whose variant is None sells at its normal product even then.
  const StoreProductType variant = player._currentSalePrice == PlayerDataManager::kSmallDiscount
                                       ? _coinPackageData->ProductTypeFor20Discount
                                       : _coinPackageData->ProductTypeFor50Discount;
  return player.GetSaleCoupon() && variant != StoreProductType::None ? variant : _coinPackageData->ProductType;
}

void ItemsShopCoinPackage::UpdatePrice() {
  if (!_coinPackageData) return;
  const StoreProductType product = GetCurrentProductType();
  // A product other than the normal one means that a variant is for sale, so the listed price must
  // be the discounted one. ShowPrice uses it only until the store is ready.
  const float listed = _coinPackageData->GetPrice(product != _coinPackageData->ProductType,
                                                  PlayerDataManager::Instance()._currentSalePrice);
  ShopWidgets::ShowPrice(Require<Button>("Buy"), product, listed);
}

void ItemsShopCoinPackage::SetPriceText(const std::string& text) { Require<Text>("Buy/Label")->SetText(text); }

void ItemsShopCoinPackage::SetSalePrice() {
  if (!_coinPackageData) return;
  ShopWidgets::ShowNormalPrice(Find<Text>("NormalPrice"), _coinPackageData->ProductType, GetCurrentProductType());
}

void ItemsShopCoinPackage::OnPressPurchaseButton() {
  if (!_coinPackageData) return;
  // Asked once, so that the product charged and the grant built for it can't differ.
  const StoreProductType product = GetCurrentProductType();
  if (PurchaseFlow::Start(product, _coinPackageData->GrantAs(product), {this, &ItemsShopCoinPackage::OnPurchaseSuccess},
                          {this, &ItemsShopCoinPackage::OnPurchaseFailed})) {
    funnel_.ButtonClicked();
  }
}

void ItemsShopCoinPackage::OnPurchaseSuccess(const PurchaseNotice& notice) {
  SendPurchaseSuccessAppEvents(notice);
  PlayPurchaseEffect(notice.coinsGained);
  // Comes after the reports, because those that ask for a first purchase need the old count.
  PurchaseFlow::CountPurchase();
  // Works out the product again rather than passing on the one just bought: if the purchase used
  // up the coupon, the card is back to its normal product.
  _purchaseCallback(GetCurrentProductType());
}

void ItemsShopCoinPackage::SendPurchaseSuccessAppEvents(const PurchaseNotice& notice) {
  // Looks up the normal product, so a discounted sale is reported under the same bundle.
  if (const auto kind = ReportedKindOf(_coinPackageData->ProductType))
    AppEventManager::m_TempBox.coinProductType = *kind;
  funnel_.Confirmed(notice, FizzgroveAppEventConsts::EarnedSourceCoinStore);
}

void ItemsShopCoinPackage::PlayPurchaseEffect(int coins) {
  // A card may lack these parts. Without a coin image FlyBoughtCoins skips the flight and finishes
  // at once, and without a badge there is no point effect.
  const Ref<SceneObject> pointBadge = _coinPackageData->CouponPoint > 0 ? Find("PointBadge") : nullptr;
  PopupShopCoin::FlyBoughtCoins(_popupShop, Find("CoinImage"), coins, pointBadge);
}

}  // namespace Fizzgrove
