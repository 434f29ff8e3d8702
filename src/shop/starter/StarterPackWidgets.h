#pragma once

#include "frame/InjectableBehaviour.h"
#include "shop/StoreProductType.h"

// The places outside its popups where the starter pack is on offer.
namespace Fizzgrove {

class IGameEventManager;
class IPurchaseHistoryManager;
class IStarterPackManager;
struct InAppPurchasedEvent;

// Hides its object once the starter pack can no longer be bought.
class StarterPackWidget : public InjectableBehaviour {
 public:
  void Start() override { HideUnlessOnOffer(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnInAppPurchased(const InAppPurchasedEvent&) { HideUnlessOnOffer(); }
  void HideUnlessOnOffer();

  Inject<IStarterPackManager> starterPacks_;
  Inject<IGameEventManager> events_;
};

// The lobby's icon, which opens the offer.
class UIIconStarterPack : public StarterPackWidget {
 public:
  void Awake() override;
};

// The card in the coin shop. Its object is also the ItemsShopCoinPackage.
class ShopCoinStarterPackUI : public StarterPackWidget {
 public:
  void Start() override;

 private:
  void OnPurchased(StoreProductType product);
};

// The card on the level-clear popup: the starter pack, or for a paying player the bundle that suits them. Its object is
// also the ItemsShopCoinPackage.
class GameClearPackageRecommendationUI : public InjectableBehaviour {
 public:
  void Start() override;

 private:
  void OnPurchased(StoreProductType product);

  Inject<IStarterPackManager> starterPacks_;
  Inject<IPurchaseHistoryManager> history_;
};

}  // namespace Fizzgrove
