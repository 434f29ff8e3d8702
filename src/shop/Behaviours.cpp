/*
 * Hands the shop's behaviour types to RegisterBehaviours in a single function, grouped by the area
 * of the shop they belong to. The types are passed as template arguments, which is why each one's
 * header has to be included here.
 */
#include "shop/Behaviours.h"

#include "shop/ButtonStateComponent.h"
#include "shop/IAPManager.h"
#include "shop/coinshop/ItemsShopCoinItem.h"
#include "shop/coinshop/ItemsShopCoinPackage.h"
#include "shop/coinshop/ItemsShopCoinPackageGroup.h"
#include "shop/coinshop/PopupShopCoin.h"
#include "shop/coinshop/ShopFreeCoins.h"
#include "shop/coinshop/ShopPackageParts.h"
#include "shop/coupon/CouponPopups.h"
#include "shop/coupon/ShopCouponPointUI.h"
#include "shop/coupon/UIBottomCouponIcon.h"
#include "shop/itemstore/PopupBoosterx3.h"
#include "shop/itemstore/PopupInGameItemStore.h"
#include "shop/noads/ItemsShopEtcPackage.h"
#include "shop/noads/PopupNoAds.h"
#include "shop/packs/PopupBoosterPack.h"
#include "shop/packs/PopupPeriodEventPack.h"
#include "shop/piggy/PopupInGamePig.h"
#include "shop/piggy/PopupPiggyBank.h"
#include "shop/starter/PopupRecommendationAfterStarterPack.h"
#include "shop/starter/PopupStarterPack.h"
#include "shop/starter/StarterPackWidgets.h"

namespace Fizzgrove {

// The list is kept by hand: a new shop behaviour needs both its include and its name in one of
// these calls. Plain helpers such as PeriodEventData, a struct of static functions that is no
// Behaviour, have no place in it.
void RegisterShopBehaviours() {
  RegisterBehaviours<IAPManager, ButtonStateComponent>();
  RegisterBehaviours<PopupShopCoin, ItemsShopCoinItem, ItemsShopCoinPackage, ItemsShopCoinPackageGroup,
                     ShopPackageImage, ShopPackageItemUI, ShopFreeCoinAdUI, CoinShopAdCoinItem>();
  RegisterBehaviours<ShopCouponPointUI, PopupCouponEffect, PopupCouponPoint, UIBottomCouponIcon>();
  RegisterBehaviours<PopupStarterPack, PopupRecommendationAfterStarterPack, UIIconStarterPack, ShopCoinStarterPackUI,
                     GameClearPackageRecommendationUI>();
  RegisterBehaviours<PopupNoAds, ItemsShopEtcPackage, PopupPiggyBank, PopupInGamePig>();
  RegisterBehaviours<PopupBoosterPack, PopupPeriodEventPack>();
  RegisterBehaviours<PopupBoosterx3, PopupInGameItemStore, InGameItemStoreItem, InGameItemStoreItemImage>();
}

}  // namespace Fizzgrove
