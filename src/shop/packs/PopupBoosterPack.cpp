/*
 * Turns a boosterPackType into a product, its report kinds and a booster, and leaves the selling
 * to PackPopup. Start has to fill these in before it calls the base, which shows the price of
 * storeProductType. The booster found there is used again on closing, to open the offer for coins.
 */
#include "shop/packs/PopupBoosterPack.h"

#include <map>

#include "analytics/FizzgroveAppEventConsts.h"
#include "net/ServerDataTable.h"
#include "shop/itemstore/PopupBoosterx3.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

// What one pack type sells and how it is reported. Item::None as the reward marks a pack without a
// booster, which also gets no follow-up offer.
struct PackKind {
  PurchaseTypeOfPopup purchasePopupType;
  CoinPurchasedProductType coinPurchaseProductType;
  StoreProductType storeProductType;
  ServerItemIndex rewardBoosterType;
};

// Returns null for a type that is not in the table. The pointer leads into a static map that is
// not changed once built, so it stays valid after the call.
const PackKind* KindOf(BoosterPackType type) {
  using enum BoosterPackType;
  using Screen = PurchaseTypeOfPopup;
  using Reported = CoinPurchasedProductType;
  using Product = StoreProductType;
  using Item = ServerItemIndex;
  // The Christmas and Valentine packs share these two entries, so ValentinePack_1 is sold as
  // BoosterChristmasEventPack1. What tells the seasons apart is grant.boosterPack, which keeps the
  // configured type.
  constexpr PackKind kSeason1{Screen::BoosterSeasonalEventPack1, Reported::BoosterSeasonalEventPack1,
                              Product::BoosterChristmasEventPack1, Item::None};
  constexpr PackKind kSeason2{Screen::BoosterSeasonalEventPack2, Reported::BoosterSeasonalEventPack2,
                              Product::BoosterChristmasEventPack2, Item::None};
  // CandyPack is sold and reported under the BoosterPackBomb names, while its reward is
  // BoosterCandyPack.
  static const std::map<BoosterPackType, PackKind> kKinds = {
      {CandyPack,
       {Screen::BoosterPackBomb, Reported::BoosterPackBomb, Product::BoosterPackBomb, Item::BoosterCandyPack}},
      {Hammer,
       {Screen::BoosterPackHammer, Reported::BoosterPackHammer, Product::BoosterPackHammer, Item::BoosterHammer}},
      {HBomb, {Screen::BoosterPackHBomb, Reported::BoosterPackHBomb, Product::BoosterPackHBomb, Item::BoosterHBomb}},
      {VBomb, {Screen::BoosterPackVBomb, Reported::BoosterPackVBomb, Product::BoosterPackVBomb, Item::BoosterVBomb}},
      {ChristmasPack_1, kSeason1},
      {ChristmasPack_2, kSeason2},
      {ValentinePack_1, kSeason1},
      {ValentinePack_2, kSeason2},
  };
  return kKinds.contains(type) ? &kKinds.at(type) : nullptr;
}

}  // namespace

void PopupBoosterPack::Configure(const Properties& properties) {
  PackPopup::Configure(properties);
  properties.Read("boosterPackType", boosterPackType);
  properties.Read("priceDollar", funnel.priceDollar);
  properties.Read("rewardBoosterCount", rewardBoosterCount);
}

void PopupBoosterPack::Start() {
  if (const PackKind* kind = KindOf(boosterPackType)) {
    funnel.kind = kind->purchasePopupType;
    coinPurchaseProductType = kind->coinPurchaseProductType;
    storeProductType = kind->storeProductType;
    rewardBoosterType = kind->rewardBoosterType;
  } else {
    // The defaults stay in place here: the product is None and there is no booster, so neither a
    // booster reward nor a follow-up offer comes of it.
    LogUnsupported(ToString(boosterPackType));
  }
  earnedSource = FizzgroveAppEventConsts::EarnedSourceBoosterPack;
  grant.boosterPack = boosterPackType;
  // Runs before the base's Start, so the booster takes the first reward widget and the coins the
  // second.
  if (rewardBoosterType != ServerItemIndex::None && rewardBoosterCount > 0)
    AddReward(rewardBoosterType, rewardBoosterCount);
  PackPopup::Start();
}

void PopupBoosterPack::OnEventClose() {
  UIManager::Instance().SetCoinCurrencyMenuLayer(false);
  PackPopup::OnEventClose();
  if (rewardBoosterType == ServerItemIndex::None) return;
  // The server's item index is translated back to a BoosterType, the form in which the next popup
  // takes its booster. If Open gives no popup, the chain ends here.
  if (const auto forCoins = PopupManager::Instance().Open<PopupBoosterx3>(PopupType::PopupBoosterx3)) {
    forCoins->SetPopup(ServerDataTable::GetBoosterTypeFromServerItemIndex(rewardBoosterType));
  }
}

}  // namespace Fizzgrove
