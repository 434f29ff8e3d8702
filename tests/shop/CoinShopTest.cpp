/*
 * Buys from the coin shop the way a player does and checks the wallet, the coupon, the purchase
 * history, the reports and the rows on screen. CoinShopTest puts the player's coupon into a chosen
 * state and refreshes the lobby's shop, so the lobby has to be reached before HoldCoupon or
 * DropCoupon is called. A purchase then runs from PressBuyOf to Pay, or to Answer when the player
 * backs out. EveryProductTest repeats one such purchase for each product, without a coupon and
 * with either discount.
 */
#include "ShopTest.h"
#include "lobby/SceneLobby.h"
#include "net/ServerDataTable.h"
#include "shop/coinshop/PopupShopCoin.h"
#include "shop/coinshop/ShopCatalogue.h"

namespace Fizzgrove {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class CoinShopTest : public ShopTest {
 protected:
  void HoldCoupon(int discount, int points = 100) {
    Player()._currentSalePrice = discount;
    // The call takes a difference, not a total: with 40 points held and 100 wanted, it is given
    // 60.
    Player().SaveAndUpdateShopSalePoint(points - Player()._salePoints, false);
    SceneLobby::Current()->_shopPopup->Refresh();
  }
  // With no points there is no coupon, and 20 is the discount that the points count towards.
  void DropCoupon() { HoldCoupon(20, 0); }
  std::string PriceOf(std::string_view row) { return ScrollTo(row)->Require<Text>("Buy/Label")->GetText(); }

  void WatchAd() {
    // The ad is closed only once it reports the reward as earned. The last wait gives the coins
    // time to fly to the counter.
    game.Until("Earned");
    game.Press("CloseAd");
    game.Until("PopupRewardItems");
    game.Wait(1);
    game.Back();
    game.Wait(kFlightSeconds);
  }
};

// The discount of the coupon that is held, or 0.
class EveryProductTest : public CoinShopTest, public testing::WithParamInterface<int> {
 protected:
  void Buy(const std::string& row, StoreProductType normal, int coins, int points) {
    SCOPED_TRACE(row);
    const int discount = GetParam();
    // Set anew for each product, because the purchase before it has changed the points and may
    // have spent the coupon.
    discount == 0 ? DropCoupon() : HoldCoupon(discount);
    const int coinsBefore = Player().Coin;
    const float paidBefore = Player().PayTotalDollar();
    PressBuyOf(row);
    Pay();

    const IAPManager::ProductInfo& listed = IAPManager::GetProductInfo(normal);
    const auto& sold = IAPManager::GetProductInfo(History().GetLastPurchaseHistoryData().ProductId);
    // Both prices are compared in whole units: a listed 5000 at 20 percent off must be sold at
    // 4000.
    EXPECT_EQ(std::stoi(sold.Price), std::stoi(listed.Price) * (100 - discount) / 100);
    // The discounted product has an id of its own but shares the part before "_fz", as
    // jewelstore_coin_1_fz_50 does with the other jewelstore_coin_1 products.
    EXPECT_THAT(sold.Id, testing::StartsWith(listed.Id.substr(0, listed.Id.find("_fz"))));
    EXPECT_NEAR(Player().PayTotalDollar() - paidBefore, sold.PriceDollar(), 0.001);
    EXPECT_EQ(Player().Coin - coinsBefore, coins);
    // The purchase spends the 100 points of a held coupon and then adds its own, so in either case
    // just the product's points remain.
    EXPECT_EQ(Player()._salePoints, points);
    ExpectLastPurchase(sold.Id, sold.PriceDollar());
  }
};

TEST_P(EveryProductTest, IsBoughtThroughItsRow) {
  EnterShop();
  for (const auto& [key, entry] : ServerDataTable::Instance().m_dicTableCoin) {
    Buy(fmt::format("CoinRow{}", entry.lid), static_cast<StoreProductType>(key), entry.coin, entry.reward_point);
  }
  for (const ShopCoinPackageData& bundle : ShopPackageDataConst::PackageData) {
    Buy(bundle.Name, bundle.ProductType, bundle.CoinValue, bundle.CouponPoint);
  }
  EXPECT_EQ(Player().PayCount(), 10);
  EXPECT_THAT(Player().BoosterCount, ElementsAre(34, 35, 34, 34, 34, 1, 1, 1));
  // Ten purchases are made, but only one of them can be the player's first.
  EXPECT_THAT(Reports("FIRST_TIME_PURCHASE_M"), SizeIs(1));
  EXPECT_THAT(Reports("PURCHASE_FUNNEL_CONFIRMED_M_1"), SizeIs(10));
  EXPECT_THAT(Reports("COUPON_POINT_EARN"), SizeIs(10));
}

INSTANTIATE_TEST_SUITE_P(Discounts, EveryProductTest, testing::Values(0, 20, 50));

TEST_F(CoinShopTest, ADiscountedRowReportsItsPlaceAndItsNormalPrice) {
  EnterShop();
  Player().SetCoin(7);
  HoldCoupon(50);
  PressBuyOf("CoinRow3");
  // Backing out must leave the coupon in place, since the second attempt still sells at half
  // price.
  Answer("Cancel");
  PressBuyOf("CoinRow3");
  Pay();

  // The funnel counts the rows from 0, the sale from 1.
  const std::pair<std::string, std::vector<std::string>> expected[] = {
      {"PURCHASE_FUNNEL_CANCELED_M_1", {"LIST=2 "}},
      {"PURCHASE_FUNNEL_CONFIRMED_M_1", {"LIST=2 "}},
      {"PURCHASE_FUNNEL_CONVERSION_RATE_M_1", {"LIST=2 ", "REACHED=\"3. "}},
      {"COIN_PURCHASED_M", {"LIST=3 ", "COINS=175 ", "FIRST_TIME_PURCHASE=\"YES"}},
      {"PURCHASES_M", {"LIST=3 ", "COINS=175 "}},
      {"FIRST_TIME_PURCHASE_M", {"LIST=3 ", "COINS=175 ", "INTERNAL=\"2"}}};
  // The reports quote the normal price of 14.99, while the revenue is the 7.49 really paid. The
  // space that ends most values keeps "LIST=2 " from matching a longer number.
  for (const auto& [name, values] : expected) {
    SCOPED_TRACE(name);
    const std::vector<std::string> reports = Reports(name);
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_THAT(reports[0], AllOf(HasSubstr("BEFORE_EVENT=7 "), ContainsRegex("PRICE_IN_DOLLAR=14.9(9|899)")));
    for (const std::string& value : values) EXPECT_THAT(reports[0], HasSubstr(value));
  }
  // 7 coins held plus the 175 bought.
  EXPECT_THAT(Reports("COIN_EARNED_M"), ElementsAre(HasSubstr("AFTER_EVENT=182 ")));
  EXPECT_THAT(Revenue(), ElementsAre(HasSubstr("7.49")));
}

TEST_F(CoinShopTest, ATableRowThatIsNoCoinPackIsNotSold) {
  ReachLobby(game);
  ServerDataTable::Instance().LoadTableSpecCoin({{.lid = 0, .coin = 1}, {.lid = 2, .coin = 2}, {.lid = 51, .coin = 3}});
  PopupManager::Instance().OpenPopupShopCoin(true);
  game.Wait(1);
  // Rows are filled by place, so the one valid entry, lid 2, takes the first row with the price
  // that CoinRow2 normally shows. Lids 0 and 51 get no row.
  EXPECT_EQ(PriceOf("CoinRow1"), "$ 9.99");
  EXPECT_FALSE(PopupManager::Instance().CurrentPopup->Require("CoinRow2")->ActiveSelf());
}

TEST_F(CoinShopTest, ACouponIsEarnedShownSpentAndFollowedByTheOther) {
  EnterShop();
  // Ten points short of a coupon; the 20 that CoinRow3 brings lift the count to 110.
  HoldCoupon(20, 90);
  PressBuyOf("CoinRow3");
  game.Press("StoreSheet/Buy");
  game.Until("PopupCouponEffect");
  game.Wait(2);
  EXPECT_EQ(TopPopup(), PopupType::PopupNone);
  EXPECT_TRUE(game.Sees("110/100") && game.Sees("CouponBadge/Coupon20"));
  EXPECT_EQ(PriceOf("CoinRow2"), "$ 7.99");
  EXPECT_TRUE(game.Sees("CoinRow2/NormalPrice"));

  // Spending the coupon takes 100 of the 110 points and the bundle adds 40, hence 50/100, now
  // counting towards the 50 percent coupon.
  PressBuyOf("Booster Bundle");
  Pay();
  EXPECT_TRUE(game.Sees("50/100") && game.Sees("CouponBar/Coupon50"));
  EXPECT_FALSE(game.Sees("CouponBadge/Held"));
  EXPECT_EQ(PriceOf("CoinRow2"), "$ 9.99");
  EXPECT_FALSE(game.Sees("CoinRow2/NormalPrice"));
}

TEST_F(CoinShopTest, ARowWithoutPointsSpendsTheCouponAndGivesInputBack) {
  ReachLobby(game);
  HoldCoupon(50);
  // The entry names no reward points, so the purchase spends the coupon without earning anything
  // towards the next.
  ServerDataTable::Instance().m_dicTableCoin = {{0, {.lid = 1, .coin = 1200, .price = 4.99f}}};
  PopupManager::Instance().OpenPopupShopCoin(true);
  game.Wait(1);
  PressBuyOf("CoinRow1");
  Pay();
  ExpectLastPurchase("jewelstore_coin_1_fz_50", 2.49f);
  EXPECT_EQ(Player().Coin, 1200);
  EXPECT_EQ(PriceOf("CoinRow1"), "$ 4.99");

  // These presses work only if the purchase has given input back. The lobby's own shop page must
  // show the coupon as spent too.
  game.Press("PopupShopCoin/Close");
  game.Press("ShopTab");
  game.Wait(1);
  EXPECT_FALSE(game.Sees("CouponBadge/Held"));
  EXPECT_EQ(PriceOf("CoinRow1"), "$ 4.99");
}

TEST_F(CoinShopTest, ABuyButtonFollowsItsProductsAvailabilityBothWays) {
  // Only the discounted product is unavailable, so the same button has to switch off with the
  // coupon and on again without it.
  game.options.settings["store.unavailable"] = R"(["jewelstore_coin_1_fz_20"])";
  EnterShop();
  const Ref<Button> buy = ScrollTo("CoinRow1")->Require<Button>("Buy");
  HoldCoupon(20);
  EXPECT_FALSE(buy->Interactable());
  DropCoupon();
  EXPECT_TRUE(buy->Interactable());
}

TEST_F(CoinShopTest, TheStarterCardKeepsACouponAndLeadsToTheFirstBundle) {
  EnterShop();
  HoldCoupon(20);
  PressBuyOf("StarterCard");
  Pay();
  ExpectLastPurchase("pack_starter_fz_199", 1.99f);
  // The starter pack sells at its fixed price, which leaves the coupon for the bundle that
  // follows, sold at 5.59.
  EXPECT_TRUE(Player().GetSaleCoupon());
  EXPECT_FALSE(game.Sees("StarterCard"));

  game.Press("PopupRecommendationAfterStarterPack/Buy");
  Pay();
  ExpectLastPurchase("sale_bundle_fz_20_599", 5.59f);
  // 20 coins from the starter pack and 50 from the bundle.
  EXPECT_EQ(Player().Coin, 70);
  EXPECT_EQ(PriceOf("CoinRow1"), "$ 4.99");
  EXPECT_FALSE(game.Sees("CoinRow1/NormalPrice"));
}

TEST_F(CoinShopTest, TheListStaysWhereItWasWhenAPurchaseTakesARowAway) {
  EnterShop();
  const Ref<SceneObject> row = ScrollTo("CoinRow4");
  const float shownAt = ScreenPositionOf(row).y;
  // The comparison below means little unless the row starts out inside the visible part of the
  // list.
  ASSERT_TRUE(ScreenRectOf(game.FindVisible("CouponBar")->Parent()->Require("List")).Contains({360, shownAt}));
  PressBuyOf("CoinRow4");
  Pay();
  EXPECT_FALSE(game.Sees("StarterCard")) << "the first purchase ends the starter offer, above the row";
  EXPECT_FLOAT_EQ(ScreenPositionOf(row).y, shownAt);

  // Scrolling the list is not held back.
  EXPECT_FLOAT_EQ(ScreenPositionOf(ScrollTo("CoinRow2")).y, shownAt);
}

TEST_F(CoinShopTest, TheRecommendedBundlesComeFirst) {
  ReachLobby(game);
  // The earlier spending is recorded before the shop opens, so that the popup can order its
  // bundles by it.
  History().RecordPurchaseHistory("id", 100);
  PopupManager::Instance().OpenPopupShopCoin(true);
  game.Wait(1);
  std::vector<std::string> names;
  for (const auto& card : PopupManager::Instance().CurrentPopup->FindAll("Bundle")) {
    names.push_back(card->Require<Text>("Name")->GetText());
  }
  EXPECT_THAT(names, ElementsAre("VVIP Bundle", "VIP Bundle", "Sale Bundle", "Special Bundle", "Booster Bundle"));
}

TEST_F(CoinShopTest, FreeCoinsComeEveryFourHours) {
  EnterShop();
  EXPECT_FALSE(game.Sees("AdCoins"));
  game.Press("FreeCoins/Enabled");
  WatchAd();
  EXPECT_EQ(Player().Coin, 2);
  EXPECT_FALSE(game.Sees("FreeCoins/Enabled"));
  EXPECT_THAT(game.VisibleTexts(), testing::Contains(testing::StartsWith("03:59:")));
  ExpectScreenIsLive();

  Clock::Advance(std::chrono::hours(4));
  game.Step();
  EXPECT_TRUE(game.Sees("FreeCoins/Enabled"));
}

TEST_F(CoinShopTest, AVeteranWhoNeverPaidHasASecondAdRow) {
  ReachLobby(game);
  // Set before the shop opens; the new player of the test above sees no such row.
  Player().CurrentLevelNo = 150;
  PopupManager::Instance().OpenPopupShopCoin(true);
  game.Press("AdCoins/Watch");
  WatchAd();
  EXPECT_EQ(Player().Coin, 2);
  EXPECT_FALSE(game.Sees("AdCoins"));

  // The next shop shows it again, and need not outlast the ad.
  PopupManager::Instance().CloseAllPopup();
  PopupManager::Instance().OpenPopupShopCoin(true);
  game.Press("AdCoins/Watch");
  // The popup that started the ad is gone while the ad still runs, and the reward must arrive all
  // the same: 2 coins and 2 more.
  PopupManager::Instance().CloseAllPopup();
  WatchAd();
  EXPECT_EQ(Player().Coin, 4);
}

}  // namespace
}  // namespace Fizzgrove
