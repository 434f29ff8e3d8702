/*
 * Follows the offers outside the coin list: when each one appears, what it sells and what it
 * gives. OffersTest puts the player into the state an offer waits for, asks the starter-pack and
 * no-ads managers whether it is due, and then opens and buys it through its popup. Moving Clock
 * stands in for days of waiting. ItemStoreTest starts inside a level with an empty booster and
 * follows the booster packs, including the detour to the coin shop when coins run short.
 */
#include "ShopTest.h"
#include "data/CurrentLevelCache.h"
#include "frame/IGameEventManager.h"
#include "frame/scenes/SceneControlManager.h"
#include "shop/INoAdsManager.h"
#include "shop/IStarterPackManager.h"
#include "shop/coinshop/ShopCatalogue.h"
#include "shop/itemstore/PopupBoosterx3.h"
#include "shop/noads/ItemsShopEtcPackage.h"
#include "shop/noads/PopupDataNoAds.h"
#include "support/Bot.h"

namespace Fizzgrove {
namespace {

using testing::ElementsAre;

class OffersTest : public ShopTest {
 protected:
  // Both hidden offers are refused to a new player and open up once these two values are set.
  void BecomeLongStanding() {
    Player().CurrentLevelNo = 10;
    Player().DailyLoginCount = 3;
  }
  void OpenAndBuy(PopupType type) {
    PopupManager::Instance().Open(type);
    // The popup's own object name begins the path, so the press reaches the Buy button of the
    // popup just opened and no other.
    game.Press(PopupManager::Instance().CurrentPopup->object()->name + "/Buy");
    Pay();
  }
  static void AdvanceDays(double days) { Clock::Advance(TimeSpan::FromDays(days)); }

  Inject<IStarterPackManager> starter;
  Inject<INoAdsManager> noAds;
};

TEST_F(OffersTest, TheStarterPackIsSoldOnceAndFollowedByABundle) {
  ReachLobby(game);
  game.Press("StarterPackIcon");
  game.Press("PopupStarterPack/Close");
  // Having been shown once, the pack no longer comes up by itself, though its icon still opens it.
  EXPECT_FALSE(starter->IsFulfilledToShowStartedPackForNewbie());

  game.Press("StarterPackIcon");
  game.Press("PopupStarterPack/Buy");
  Pay();
  ExpectLastPurchase("pack_starter_fz_199", 1.99f);
  EXPECT_EQ(Player().Coin, 20);
  EXPECT_THAT(Player().BoosterCount, ElementsAre(2, 2, 1, 2, 2, 1, 1, 1));
  EXPECT_EQ(TopPopup(), PopupType::PopupRecommendationAfterStarterPack);
  EXPECT_FALSE(game.Sees("StarterPackIcon") || starter->CanPurchase());
  // The first visit ended at the popup and the second in a purchase, and each leaves a report of
  // its own.
  EXPECT_THAT(Reports("PURCHASE_FUNNEL_CONVERSION_RATE_M_1"),
              ElementsAre(testing::HasSubstr("1. PopupOpened"), testing::HasSubstr("3. Purchased")));
}

TEST_F(OffersTest, TheLobbyOffersEachStarterPackByItselfOnce) {
  ReachLobby(game);
  Player().lastPlayedLevel = 1;
  BecomeLongStanding();
  const auto popupsOnReturn = [this] {
    SceneControlManager::Instance().ChageLoadScene(SceneType::Lobby);
    std::vector<PopupType> seen;
    // Closing one popup may bring up another, so the loop goes on until none is left. Offers of
    // other kinds turn up as well and are dropped from the list afterwards.
    for (game.Wait(5); TopPopup() != PopupType::PopupNone; game.Wait(2)) {
      seen.push_back(TopPopup());
      PopupManager::Instance().CurrentPopup->OnEventClose();
    }
    std::erase_if(seen, [](PopupType type) {
      return type != PopupType::PopupStarterPack && type != PopupType::PopupHiddenStarterPack;
    });
    return seen;
  };
  // Just one of the two packs appears per return, the ordinary one first. After both have been
  // seen, neither comes back by itself.
  EXPECT_THAT(popupsOnReturn(), ElementsAre(PopupType::PopupStarterPack));
  EXPECT_THAT(popupsOnReturn(), ElementsAre(PopupType::PopupHiddenStarterPack));
  EXPECT_THAT(popupsOnReturn(), testing::IsEmpty());
}

TEST_F(OffersTest, TheHiddenOffersReturnEveryFourWeeksUntilThePlayerPays) {
  ReachLobby(game);
  EXPECT_FALSE(starter->IsFulfilledHiddenStarterPack() || noAds->IsFulfilledToShowHiddenNoAdsPopup());
  BecomeLongStanding();
  game.Press("IconAdFreePack");
  game.Press("PopupHiddenNoAdsPack/Close");
  // Closing the no-ads offer starts the waiting time of that offer alone; the hidden starter pack
  // is still due.
  ASSERT_TRUE(starter->IsFulfilledHiddenStarterPack());
  PopupManager::Instance().Open(PopupType::PopupHiddenStarterPack);
  game.Press("PopupHiddenStarterPack/Close");

  // 27.9 days is just short of the four weeks, and the further 0.1 completes 28.
  AdvanceDays(27.9);
  EXPECT_FALSE(starter->IsFulfilledHiddenStarterPack() || noAds->IsFulfilledToShowHiddenNoAdsPopup());
  AdvanceDays(0.1);
  EXPECT_TRUE(starter->IsFulfilledHiddenStarterPack() && noAds->IsFulfilledToShowHiddenNoAdsPopup());

  OpenAndBuy(PopupType::PopupHiddenStarterPack);
  ExpectLastPurchase("pack_starter_hidden_fz_099", 0.99f);
  EXPECT_EQ(Player().Coin, 10);
  AdvanceDays(30);
  // The wait is over again after 30 days, but one purchase of either kind ends both offers.
  EXPECT_FALSE(starter->IsFulfilledHiddenStarterPack() || noAds->IsFulfilledToShowHiddenNoAdsPopup());
}

TEST_F(OffersTest, RemovingAdsIsOfferedAfterTheSecondInterstitialAndOnceADay) {
  ReachLobby(game);
  // Fires the event that a watched ad would send, so no ad has to play.
  const auto watch = [](Kestrel::Ads::AdType type) {
    Container::Project().Resolve<IGameEventManager>().Fire(AdvertisementWatchedEvent{.AdType = type});
  };
  watch(Kestrel::Ads::AdType::Interstitial);
  // The rewarded ad does not count: two ads have been watched here, but only one was an
  // interstitial.
  watch(Kestrel::Ads::AdType::Reward);
  EXPECT_FALSE(noAds->IsFulfilledToShowNoAdsPopup());
  watch(Kestrel::Ads::AdType::Interstitial);
  EXPECT_TRUE(noAds->IsFulfilledToShowNoAdsPopup());

  PopupManager::Instance().Open(PopupType::PopupNoAds, {.data = std::make_shared<PopupDataNoAds>(true)});
  game.Press("PopupNoAds/Close");
  EXPECT_FALSE(noAds->IsFulfilledToShowNoAdsPopup());
  AdvanceDays(1);
  EXPECT_TRUE(noAds->IsFulfilledToShowNoAdsPopup());

  // The hidden pack removes ads just as the ordinary one does, so the ordinary offer stops too.
  OpenAndBuy(PopupType::PopupHiddenNoAdsPack);
  ExpectLastPurchase("ads_free_hidden_fz_199", 1.99f);
  EXPECT_TRUE(noAds->NoAds());
  EXPECT_FALSE(noAds->IsFulfilledToShowNoAdsPopup());
}

TEST_F(OffersTest, TheOldTimedRemovalRunsOut) {
  game.Prepare();
  Prefs::Protected().SetBool("NoAds", true);
  // The removal has 5 seconds left: it holds after 3 and is gone after 6, when the stored flag
  // must have been cleared as well.
  Prefs::Plain().SetString("Ad100", Clock::Now().AddSeconds(5).Format());
  game.Wait(3);
  EXPECT_TRUE(noAds->NoAds());
  game.Wait(3);
  EXPECT_FALSE(noAds->NoAds() || Prefs::Protected().GetBool("NoAds"));
}

TEST_F(OffersTest, TheNoAdsRowSellsTheRemoval) {
  ReachLobby(game);
  // The row is built by itself, outside any shop, so it needs its data and its listener before it
  // is pressed.
  const auto row = Instantiate<ItemsShopEtcPackage>("NoAdsRow", PopupManager::Instance().ParentPopupGroup);
  row->SetData({.Name = "No Ads", .RewardItemDataList = {}, .PriceDollar = 5.99f}, StoreProductType::NoAds,
               PurchaseTypeOfPopup::NoAdsPack);
  int told = 0;
  row->eventShop.Add({kLasting, [&told] { ++told; }});
  game.Press("NoAdsRow/Buy");
  Pay();
  ExpectLastPurchase("ads_free_fz_599", 5.99f);
  EXPECT_TRUE(noAds->NoAds());
  // The listener must hear of the purchase exactly once.
  EXPECT_EQ(told, 1);
}

TEST_F(OffersTest, ThePiggyBankIsSoldFrom150Coins) {
  ReachLobby(game);
  Player().SavePigCoin(149);
  game.Press("IconPig");
  game.Press("PopupPiggyBank/Buy");
  game.Wait(1);
  // With 149 coins the button leads to no store sheet and just closes the popup.
  EXPECT_FALSE(game.Sees("StoreSheet") || game.Sees("PopupPiggyBank"));

  // SavePigCoin adds to what is there: 149 and 51 make 200, which is also what the purchase pays
  // out.
  Player().SavePigCoin(51);
  game.Press("IconPig");
  game.Press("$ 9.99");
  Pay();
  ExpectLastPurchase("piggy_bank_fz", 9.99f);
  EXPECT_EQ(Player().Coin, 200);
  EXPECT_EQ(Player().getPigCoin(), 0);
  EXPECT_EQ(TopPopup(), PopupType::PopupNone);
}

TEST_F(OffersTest, AWinThatFillsThePigOffersItAndThenABundle) {
  game.Prepare();
  // Written before the lobby is entered, so that the game starts with them. From 290 the win
  // brings the pig to 300.
  Prefs::Plain().SetInt("PigCoin", 290);
  Prefs::Plain().SetString("LastLoginDateTime", "2026-06-10 09:00:00");  // The classic lobby has no collect event.
  ReachLobby(game);
  Bot bot(game);
  bot.StartLevel(1);
  ASSERT_EQ(bot.Play(), Bot::Result::Won);
  // The order matters: the pig is shown in the level, its count reaches 300, and only then does
  // the offer open.
  game.Until("PopupInGamePig");
  game.Until("300");
  game.Until("PopupPiggyBank");
  game.Press("PopupPiggyBank/Buy");
  Pay();
  EXPECT_EQ(Player().Coin, 300);

  // Having paid, the player is offered the next dearer bundle instead.
  game.Until("Special Bundle");
  game.Press("ClearPackageOffer/Buy");
  Pay();
  ExpectLastPurchase("special_bundle_fz_1199", 11.99f);
  EXPECT_FALSE(game.Sees("ClearPackageOffer/Buy"));
}

// The bundle offered next covers the card at once, so the coins that fly from the card to the counter, over every
// popup, are what shows the purchase; the counter keeps the old balance until the first of them lands.
TEST_F(OffersTest, AStarterPackBoughtAfterAWinFliesItsCoinsOverTheBundleThatFollows) {
  const auto counterIsOverPopups = [] {
    return UIManager::Instance().CoinCurrencyCamera->depth > PopupManager::Instance().PopupCamera->depth;
  };
  ReachLobby(game);
  Bot bot(game);
  bot.StartLevel(1);
  ASSERT_EQ(bot.Play(), Bot::Result::Won);
  game.Until("Starter Pack");
  game.Press("ClearPackageOffer/Buy");
  // Presses the sheet's button directly in place of Pay, because the checks below look at the
  // moments right after the purchase.
  game.Press("StoreSheet/Buy");
  EXPECT_EQ(TopPopup(), PopupType::PopupRecommendationAfterStarterPack);
  const Ref<Text> balance = UIManager::Instance().Require<Text>("CoinBalance");
  EXPECT_EQ(balance->GetText(), "0");
  game.Until("GetCoinEffect2");
  EXPECT_TRUE(counterIsOverPopups());
  // The label goes from 0 to the full 20 in one step, when the first coin lands, and does not
  // count up coin by coin.
  game.Until([&] { return balance->GetText() == "20"; }, "the first coin to land");
  game.Wait(kFlightSeconds);
  ExpectLastPurchase("pack_starter_fz_199", 1.99f);
  EXPECT_EQ(TopPopup(), PopupType::PopupRecommendationAfterStarterPack);
}

TEST_F(OffersTest, EveryPackGrantsWhatItShowsAndIsRemembered) {
  struct Case {
    PopupType popup;
    const char* productId;
    float dollars;
    int coins;
    // The first five entries of BoosterCount, in its order; an empty list stands for five zeros.
    std::array<int, 5> boosters;
    const char* boughtKey;
  };
  using enum PopupType;
  // The last two packs sell the same product for the same content, and only the key that remembers
  // the purchase tells them apart.
  const Case cases[] = {
      {PopupBoosterPackCandyPack, "pack_bomb_fz", 11.99f, 20, {0, 6, 0, 0, 0}, "BuyBoosterV2CandyPack"},
      {PopupBoosterPackHammer, "pack_hammer_fz", 4.99f, 10, {8, 0, 0, 0, 0}, "BuyBoosterV2Hammer"},
      {PopupBoosterPackHBomb, "pack_column_fz", 6.99f, 15, {0, 0, 0, 11, 0}, "BuyBoosterV2HBomb"},
      {PopupBoosterPackVBomb, "pack_row_fz", 6.99f, 15, {0, 0, 0, 0, 11}, "BuyBoosterV2VBomb"},
      {PopupBoosterValentinePack1, "christmas_pack_1_fz", 19.99f, 320, {}, "BuyBoosterV2ValentinePack_1"},
      {PopupBoosterValentinePack2, "christmas_pack_2_fz", 29.99f, 520, {}, "BuyBoosterV2ValentinePack_2"},
      {PopupPeriodEventChristmasPack, "christmas_pack_fz", 9.99f, 110, {2, 2, 0, 2, 2}, "BuyPackageChristmas"},
      {PopupPeriodEventValentinePack, "christmas_pack_fz", 9.99f, 110, {2, 2, 0, 2, 2}, "BuyPackageValentine"},
  };
  ReachLobby(game);
  for (const Case& pack : cases) {
    SCOPED_TRACE(pack.boughtKey);
    // Emptied before each pack, so that the totals afterwards are exactly what this one granted.
    Player().Coin = 0;
    Player().BoosterCount.fill(0);
    OpenAndBuy(pack.popup);
    ExpectLastPurchase(pack.productId, pack.dollars);
    EXPECT_EQ(Player().Coin, pack.coins);
    EXPECT_THAT(pack.boosters, testing::ElementsAreArray(Player().BoosterCount.data(), pack.boosters.size()));
    // Some keys are kept in the plain store and others in the protected one, so either may hold
    // the flag.
    EXPECT_TRUE(Prefs::Plain().GetBool(pack.boughtKey) || Prefs::Protected().GetBool(pack.boughtKey));
    // Relies on the order of PopupType: the four booster packs must stand no later than
    // PopupBoosterPackVBomb, and the seasonal ones after it. Buying a booster pack leads on to
    // PopupBoosterx3, while the others leave no popup open.
    EXPECT_EQ(TopPopup(), pack.popup <= PopupBoosterPackVBomb ? PopupType::PopupBoosterx3 : PopupNone);
    PopupManager::Instance().CloseAllPopup();
  }
}

TEST_F(OffersTest, APeriodPackCountsDownToTheEndOfItsWindow) {
  ReachLobby(game);
  PopupManager::Instance().Open(PopupType::PopupPeriodEventChristmasPack);
  game.Wait(1);
  // One minute before the window closes at midnight. Half a second later 59 full seconds remain,
  // shown as 00:59.
  Clock::Set(Clock::ToUtc({2026, 12, 30, 23, 59}));
  game.Wait(0.5f);
  EXPECT_TRUE(game.Sees("00:59"));
  EXPECT_EQ(PeriodEventData::GetCurrentPeriodEvent(), PeriodEvent::Christmas);
  Clock::Advance(std::chrono::minutes(5));
  game.Step();
  // Well past the end the countdown stays at zero and does not turn negative.
  EXPECT_TRUE(game.Sees("00:00"));
  EXPECT_EQ(PeriodEventData::GetCurrentPeriodEvent(), PeriodEvent::None);
}

class ItemStoreTest : public ShopTest {
 protected:
  void RunOutOf(BoosterType type, int coins) {
    // Called ahead of ReachLobby, so that the game is online from its start.
    Server();  // Offline, an empty booster shows the connection-lost popup instead.
    ReachLobby(game);
    Bot(game).StartLevel(1);
    Player().SetCoin(coins);
    // The count has to be 0 before the button is pressed, since it is the empty booster that opens
    // the offer of three.
    Player().UpdateBoosterData(type, 0);
    game.Press("Booster" + ToString(type));
  }
};

TEST_F(ItemStoreTest, ShortOfCoinsThePlayerBuysSomeAndThenThePack) {
  RunOutOf(BoosterType::HBomb, 19);
  // 19 coins are too few, so this press opens the coin shop and buys no boosters.
  game.Press("PopupBoosterx3/Buy");
  game.Until("PopupShopCoin");
  game.Wait(1);
  PressBuyOf("CoinRow1");
  Pay();
  game.Press("PopupShopCoin/Close");
  // The offer stayed open beneath the shop but does not complete by itself; it takes a second
  // press.
  game.Press("PopupBoosterx3/Buy");
  EXPECT_EQ(Player().BoosterCount[BoosterType::HBomb], 3);
  game.Wait(5);
  // The boosters are granted at once, and whatever plays out in the next five seconds must not add
  // them again.
  EXPECT_EQ(Player().BoosterCount[BoosterType::HBomb], 3);
  EXPECT_EQ(Player().Coin, 49);
  EXPECT_EQ(TopPopup(), PopupType::PopupNone);
  EXPECT_EQ(CurrentLevelCache::CoinItemStack.top(), 27);
}

TEST_F(ItemStoreTest, RefusingThreeShowsTheSmallerPacks) {
  // The pack of two costs exactly these 14 coins, so the balance ends at 0.
  RunOutOf(BoosterType::Hammer, 14);
  game.Press("PopupBoosterx3/Close");
  game.Press("Pack2/Buy");
  game.Wait(5);
  EXPECT_EQ(Player().BoosterCount[BoosterType::Hammer], 2);
  EXPECT_EQ(Player().Coin, 0);
  EXPECT_EQ(TopPopup(), PopupType::PopupNone);
  EXPECT_THAT(Reports("COIN_CONSUMED_M"), ElementsAre(testing::HasSubstr("Pack 2 : 2 Items")));
}

TEST_F(ItemStoreTest, ABoosterWithoutPacksIsNotSold) {
  ReachLobby(game);
  PopupManager::Instance().Open<PopupBoosterx3>(PopupType::PopupBoosterx3)->SetPopup(BoosterType::Shuffle);
  game.Wait(1);
  EXPECT_FALSE(game.Sees("PopupBoosterx3/Buy"));
  // There are no smaller packs to fall back on, so closing leads straight back to the game.
  game.Press("PopupBoosterx3/Close");
  EXPECT_EQ(TopPopup(), PopupType::PopupNone);
}

}  // namespace
}  // namespace Fizzgrove
