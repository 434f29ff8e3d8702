/*
 * Sells one entry of the coin table through a row of the shop. The popup fills the row with
 * SetCoinItem, which keeps a copy of the entry and starts the funnel's record; price updates and
 * presses do nothing before that. A press builds the grant from the copy and hands it to
 * PurchaseFlow, whose callbacks lead to the reports and the flying coins. The coupon state is
 * asked for anew each time, so the product sold can change while the row is on screen.
 */
#include "shop/coinshop/ItemsShopCoinItem.h"

#include "analytics/AppEventManager.h"
#include "analytics/FizzgroveAppEventConsts.h"
#include "data/PlayerDataManager.h"
#include "frame/Utils.h"
#include "net/ServerDataTable.h"
#include "shop/ShopWidgets.h"
#include "shop/coinshop/PopupShopCoin.h"
#include "shop/coinshop/ShopCatalogue.h"

namespace Fizzgrove {

void ItemsShopCoinItem::Configure(const Properties& properties) {
  properties.Read("coinProductUIIndex", funnel_.listIndex);
  // The row with index 0 is position 1 in the list.
  funnel_.listPosition = funnel_.listIndex + 1;
}

void ItemsShopCoinItem::Awake() {
  ShopWidgets::OnPress(*this, "Buy", {this, &ItemsShopCoinItem::OnPressPurchaseButton});
}

void ItemsShopCoinItem::SetCoinItem(const PacketDataSpecCoin& data, int coinProductIndex, DateTime timePopupOpened) {
  _data = data;
  // The table key serves as the normal product's number too, which GetProductIndex and
  // SetSalePrice rely on.
  funnel_.productIndex = _coinProductIndex = coinProductIndex;
  funnel_.priceDollar = data.price;
  funnel_.openedAt = timePopupOpened;
  // Filling a row again starts its funnel from the beginning.
  funnel_.reachedStep = PurchaseReachedStep::PopupOpened;
  Require<Text>("Coins")->SetText(Utils::GetCurrencyNumberString(data.coin));
  Require<Text>("Points")->SetText(fmt::format("+{}", data.reward_point));
  SetActive(object(), true);
  UpdatePrice();
}

StoreProductType ItemsShopCoinItem::GetProductIndex() const {
  const auto& player = PlayerDataManager::Instance();
  const int firstVariant = player._currentSalePrice == PlayerDataManager::kSmallDiscount
                               ? ShopCatalogue::StartIndexFor20PercentDiscountProductIndex
                               : ShopCatalogue::StartIndexFor50PercentDiscountProductIndex;
  // Each discount has a block of products in the same order as the normal ones. Without a coupon,
  // key 3 sells product 3; with one, it sells the product three after the start of the block for
  // the current discount.
  return static_cast<StoreProductType>(_coinProductIndex + (player.GetSaleCoupon() ? firstVariant : 0));
}

float ItemsShopCoinItem::GetPriceDollar() const {
  // Looks in the table as it is now, not in the row's copy, and gives 0 if the key is gone from
  // it.
  const auto& table = ServerDataTable::Instance().m_dicTableCoin;
  return table.contains(_coinProductIndex) ? table.at(_coinProductIndex).price : 0;
}

void ItemsShopCoinItem::UpdatePrice() {
  if (_data) ShopWidgets::ShowPrice(Require<Button>("Buy"), GetProductIndex(), _data->price);
}

void ItemsShopCoinItem::SetSalePrice() {
  const auto normal = static_cast<StoreProductType>(_coinProductIndex);
  ShopWidgets::ShowNormalPrice(Find<Text>("NormalPrice"), normal, GetProductIndex());
}

// The player gets what the row shows, even if a newer table has arrived since it was filled.
void ItemsShopCoinItem::OnPressPurchaseButton() {
  if (!_data) return;
  // Whether a coupon is spent is settled here, before payment, so the grant still says so when it
  // is applied later.
  const PurchaseGrant grant{.coins = _data->coin,
                            .couponPoints = _data->reward_point,
                            .spendsCoupon = PlayerDataManager::Instance().GetSaleCoupon()};
  funnel_.priceDollar = GetPriceDollar();
  if (PurchaseFlow::Start(GetProductIndex(), grant, {this, &ItemsShopCoinItem::OnPurchaseSuccess},
                          {this, &ItemsShopCoinItem::OnPurchaseFailed})) {
    // Counted only if a purchase has really started.
    funnel_.ButtonClicked();
  }
}

void ItemsShopCoinItem::OnPurchaseSuccess(const PurchaseNotice& notice) {
  AppEventManager::m_TempBox.coinProductType = CoinPurchasedProductType::Regular_Coin_Pack;
  funnel_.Confirmed(notice, FizzgroveAppEventConsts::EarnedSourceCoinStore);
  // The conversion takes the coin balance from before the purchase, and comes ahead of
  // CountPurchase so that a first purchase still looks like one.
  funnel_.Conversion(notice.coinsBefore, PurchaseReachedStep::Purchased);
  PurchaseFlow::CountPurchase();
  // Without points no badge is passed on, and the shop then refreshes as soon as the coins land.
  const Ref<SceneObject> pointBadge = _data->reward_point > 0 ? Require("PointBadge") : nullptr;
  PopupShopCoin::FlyBoughtCoins(_popupShop, Require("CoinImage"), notice.coinsGained, pointBadge);
}

}  // namespace Fizzgrove
