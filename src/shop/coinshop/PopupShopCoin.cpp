/*
 * Runs the coin shop popup, from filling its bundles and coin rows to putting the coin counter
 * back on closing. Start hands the popup to its children, fills the rows and refreshes them;
 * Update refreshes the prices once more when the store becomes ready. After a sale a row or card
 * calls FlyBoughtCoins, and the shop updates itself only when the coins have landed. The coin
 * counter is shared with other popups, so closing has to settle who needs it next.
 */
#include "shop/coinshop/PopupShopCoin.h"

#include "analytics/AppEventManager.h"
#include "data/CurrentLevelCache.h"
#include "frame/scenes/SceneControlManager.h"
#include "lobby/SceneLobby.h"
#include "net/ServerDataTable.h"
#include "shop/IAPManager.h"
#include "shop/PopupShopCoinData.h"
#include "shop/coinshop/ItemsShopCoinItem.h"
#include "shop/coinshop/ItemsShopCoinPackageGroup.h"
#include "shop/coinshop/ShopCatalogue.h"
#include "shop/coupon/ShopCouponPointUI.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

constexpr float kDimAlpha = 0.5f;
constexpr float kDimSeconds = 0.5f;

}  // namespace

void PopupShopCoin::Configure(const Properties& properties) {
  Popup::Configure(properties);
  properties.Read("isLobby", _isLobby);
}

void PopupShopCoin::Awake() {
  Popup::Awake();
  _couponPointUI = Find<ShopCouponPointUI>("CouponBar");
  _coinPackageGroup = Require<ItemsShopCoinPackageGroup>("Content");
  _shopCoinItems = object()->GetAllInChildren<ItemsShopCoinItem>(true);
}

void PopupShopCoin::Start() {
  // The bundle group finds its cards here, so this must come before Refresh, which sets their
  // prices.
  _coinPackageGroup->Initialize(this);
  for (const auto& row : _shopCoinItems) row->Initialize(this);
  if (_couponPointUI) _couponPointUI->Initialize(this);
  IsCloseEvent = true;
  CurrentLevelCache::HadShopOpened = true;
  if (const auto dim = Find<Image>("BackBlocking")) {
    SetActive(dim, true);
    dim->SetColor(Color::Clear());
    Tweens::Fade(Ref<Renderer>(dim), kDimAlpha, kDimSeconds);
  }
  Popup::Start();

  // Rows need their data before Refresh, since the struck-out price is worked out from the key
  // that filling sets.
  FillCoinRows();
  Refresh();
  AppEventManager::Instance().SendAppEventPurchaseFunnelPopupShown(PurchaseTypeOfPopup::Regular_Coin_Store);
  RaiseCoinCounter();
  // A target that is already set is kept. Having one also makes FlyBoughtCoins choose the lobby's
  // coin effect.
  if (_isLobby && !LobbyCoinEndPos) LobbyCoinEndPos = UIManager::Instance().CoinButtonTransform->Find("CoinIcon");
  Require("Content")->SetAnchoredPosition({0, 0});
  const auto* data = DataAs<PopupShopCoinData>();
  // Opened without data, the shop counts as one that hides the counter on closing.
  _hideCurrencyMenuOnClose = !data || data->HideCurrencyMenuOnClose;
  started_ = true;
}

void PopupShopCoin::OnEnable() {
  Popup::OnEnable();
  // Being enabled before Start has run must not refresh, because the cards and rows aren't set up
  // yet.
  if (started_) Refresh();
}

void PopupShopCoin::Update() {
  // Acts once, on the first frame with a ready store. Until then the labels show listed prices and
  // the struck-out ones are hidden.
  if (_isInitIAP || !IAPManager::Instance().IsStoreInitialized) return;
  _isInitIAP = true;
  SetPrices();
  SetSalePrice();
}

void PopupShopCoin::FillCoinRows() {
  // The row moves on only for an accepted key, so a skipped entry leaves no gap on screen. Entries
  // beyond the last row are dropped.
  auto row = _shopCoinItems.begin();
  for (const auto& [key, entry] : ServerDataTable::Instance().m_dicTableCoin) {
    if (row == _shopCoinItems.end()) break;
    // The key is also the product's number, so a stray one would charge for something else.
    if (ShopCatalogue::IsCoinPack(key)) (*row++)->SetCoinItem(entry, key, PopupOpenDateTime);
  }
}

void PopupShopCoin::Refresh() {
  UpdateCouponPointUI();
  SetPrices();
  SetSalePrice();
}

void PopupShopCoin::SetPrices() {
  _coinPackageGroup->SetPrices();
  for (const auto& row : _shopCoinItems) row->UpdatePrice();
}

void PopupShopCoin::SetSalePrice() {
  _coinPackageGroup->SetSalePrice();
  for (const auto& row : _shopCoinItems) row->SetSalePrice();
}

void PopupShopCoin::UpdateCouponPointUI() {
  if (_couponPointUI) _couponPointUI->UpdateUI();
}

void PopupShopCoin::PlayCouponPointEffect(Ref<SceneObject> from) {
  if (_couponPointUI) _couponPointUI->PlayCouponPointEffect(from);
}

void PopupShopCoin::OnCollectEventEffectFinished() {
  if (_couponPointUI) _couponPointUI->PlayCouponPointSliderEffect();
  // The badge branch of OnBoughtCoinsLanded doesn't refresh, so the prices are brought up to date
  // here, once the points have arrived.
  SetPrices();
}

void PopupShopCoin::RaiseCoinCounter() const {
  // In the lobby the counter's layer is left alone.
  if (!_isLobby) UIManager::Instance().SetCoinCurrencyMenuLayer(true);
}

void PopupShopCoin::FlyBoughtCoins(Ref<PopupShopCoin> shop, Ref<SceneObject> from, int coins,
                                   Ref<SceneObject> pointBadge) {
  // The shop is checked when the coins land, not when they start, as it may be gone by then. It is
  // null from the start for a card that was never given a shop.
  const Action<> landed{kLasting, [shop, pointBadge] {
                          if (shop) shop->OnBoughtCoinsLanded(pointBadge);
                        }};
  // With nothing to fly, the landing step runs at once and the counter isn't held.
  if (!from || coins == 0) return landed();
  // Holds the counter while the coins are in flight. OnEventClose lifts the hold, so closing early
  // can't leave it set.
  UIManager::holdOnUpdateCoin = true;
  if (shop && shop->LobbyCoinEndPos) {
    UIManager::Instance().ShowGetLobbyCoinEffect(from, {0, 0}, landed, coins, shop->LobbyCoinEndPos);
  } else {
    UIManager::Instance().ShowGetCoinEffect(from, {0, 0}, landed, coins);
  }
}

void PopupShopCoin::OnBoughtCoinsLanded(Ref<SceneObject> pointBadge) {
  RaiseCoinCounter();
  // With a badge the point effect plays first and the refresh is left out, so the coupon bar
  // doesn't jump ahead of it.
  if (pointBadge && _couponPointUI) {
    PlayCouponPointEffect(pointBadge);
  } else {
    Refresh();
  }
}

void PopupShopCoin::OnEventClose() {
  UIManager::holdOnUpdateCoin = false;
  UIManager::Instance().SetCoinCurrencyMenuLayer(false);
  // The popup closes before PlaceCoinCounterAfterClose runs, because that asks which popup is on
  // top and must find the one beneath.
  Popup::OnEventClose();
  PlaceCoinCounterAfterClose();
  // The lobby's own shop must not go on showing a coupon that was spent here.
  if (const auto lobby = SceneLobby::Current(); lobby && lobby->_shopPopup) lobby->_shopPopup->Refresh();
  PeriodEventData::CheckAndOpenPopup();
}

void PopupShopCoin::PlaceCoinCounterAfterClose() const {
  const PopupType top = PopupManager::Instance().CurrentPopupType;
  const bool inLevel = SceneControlManager::Instance().CurrentSceneType == SceneType::Game;
  // The game over popups count only within a level.
  const bool isOutOfMoves = inLevel && (top == PopupType::PopupGameOver || top == PopupType::PopupGameOverCollectInfo);
  const bool topSpendsCoins = top == PopupType::PopupInGameItemStore || top == PopupType::PopupSlotGame || isOutOfMoves;
  // A popup that spends coins keeps the counter raised even if the shop was told to hide it.
  // Closing over PopupGameOver in a level therefore raises it, while closing in a level with no
  // such popup on top hides it, unless the opener asked to keep it.
  if (topSpendsCoins || !_hideCurrencyMenuOnClose) {
    UIManager::Instance().SetCoinCurrencyMenuLayer(true);
  } else if (inLevel) {
    UIManager::Instance().HideCoinCurrentMenuLayer();
  }
}

}  // namespace Fizzgrove
