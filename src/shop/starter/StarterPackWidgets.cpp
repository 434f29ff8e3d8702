/*
 * Puts the starter pack on a lobby icon, a shop card and a level-clear card. The first two share a
 * base that hides the object when CanPurchase turns false, checked at Start and on each purchase
 * event while enabled. The two cards sell through ItemsShopCoinPackage and, once the starter pack
 * is bought, open the recommendation popup.
 */
#include "shop/starter/StarterPackWidgets.h"

#include "data/PlayerDataManager.h"
#include "frame/IGameEventManager.h"
#include "frame/SoundSFX.h"
#include "shop/ButtonStateComponent.h"
#include "shop/IPurchaseHistoryManager.h"
#include "shop/IStarterPackManager.h"
#include "shop/PurchaseEvents.h"
#include "shop/coinshop/ItemsShopCoinPackage.h"
#include "shop/coinshop/PopupShopCoin.h"
#include "shop/coinshop/ShopCatalogue.h"
#include "shop/starter/PopupRecommendationAfterStarterPack.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {
namespace {

void OfferFirstBundle(Ref<PopupShopCoin> shop) {
  PopupManager::Instance().Open(
      PopupType::PopupRecommendationAfterStarterPack,
      {.enableOverlapPopup = true, .data = std::make_shared<PopupDataRecommendationAfterStarterPack>(shop)});
}

void OpenStarterPack() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  PopupManager::Instance().Open(PopupType::PopupStarterPack);
}

}  // namespace

// Pairs with OnDisable, so the events arrive only while the widget is enabled.
void StarterPackWidget::OnEnable() { events_->RegisterEvent(this, &StarterPackWidget::OnInAppPurchased); }

void StarterPackWidget::OnDisable() { events_->UnregisterEvent(this, &StarterPackWidget::OnInAppPurchased); }

void StarterPackWidget::HideUnlessOnOffer() {
  // Only ever hides; nothing here shows the object again.
  if (!starterPacks_->CanPurchase()) SetActive(object(), false);
}

void UIIconStarterPack::Awake() {
  StarterPackWidget::Awake();
  Get<Button>()->onClick.Add(OpenStarterPack);
}

void ShopCoinStarterPackUI::Start() {
  const auto card = Get<ItemsShopCoinPackage>();
  card->Initialize(object()->GetInParent<PopupShopCoin>());
  card->SetToNormalPackage(&ShopPackageDataConst::StarterPackData, PurchaseTypeOfPopup::Regular_Coin_Store);
  card->RegisterPurchaseEvent({this, &ShopCoinStarterPackUI::OnPurchased});
  // The base's Start comes last and hides the card if the pack is no longer on offer.
  StarterPackWidget::Start();
}

void ShopCoinStarterPackUI::OnPurchased(StoreProductType product) {
  if (product == StoreProductType::StarterPack) OfferFirstBundle(object()->GetInParent<PopupShopCoin>());
}

void GameClearPackageRecommendationUI::Start() {
  const auto& player = PlayerDataManager::Instance();
  // The picks are worked out in both cases but used only when the starter pack is off offer; a
  // first pick of 2 means PackageData[2], the third entry.
  const auto picks = ShopCoinPackageUtils::InitializePackages(history_->GetAveragePriceForRecentPurchased5Products(), 0,
                                                              0, player.GetSaleCoupon(), player._currentSalePrice);
  const ShopCoinPackageData& package = starterPacks_->CanPurchase() ? ShopPackageDataConst::StarterPackData
                                                                    : ShopPackageDataConst::PackageData[picks.first];
  const auto card = Get<ItemsShopCoinPackage>();
  card->SetToNormalPackage(&package, PurchaseTypeOfPopup::StepSalePackage);
  card->RegisterPurchaseEvent({this, &GameClearPackageRecommendationUI::OnPurchased});
  Get<ButtonStateComponent>()->SetButtonState(true);
}

void GameClearPackageRecommendationUI::OnPurchased(StoreProductType product) {
  // Any purchase through this card switches the button off, but only the starter pack leads to the
  // next offer. The null shop makes that popup skip its refresh.
  Get<ButtonStateComponent>()->SetButtonState(false);
  if (product == StoreProductType::StarterPack) OfferFirstBundle(nullptr);
}

}  // namespace Fizzgrove
