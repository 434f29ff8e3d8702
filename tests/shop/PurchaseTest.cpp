/*
 * Plays purchases through the running game against a sandbox store whose settings delay, repeat,
 * lose or refuse deliveries, then compares the player's coins, boosters, pay count and revenue
 * reports with what was paid for. Tests about restarts use several game runs over one data
 * directory, so the store's ledger and the saved player data are what links one run to the next.
 * Others hand deliveries to the purchase manager directly or change store settings while the game
 * runs. The tests at the end need no running game: they check the product table, the package picks
 * and the price text.
 */
#include <sys/resource.h>

#include <csignal>

#include "ShopTest.h"
#include "shop/INoAdsManager.h"
#include "shop/coinshop/ShopCatalogue.h"
#include "ui/popups/PopupCommon.h"

namespace Fizzgrove {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class PurchaseTest : public ShopTest {
 protected:
  static bool HasNoAds() { return Container::Project().Resolve<INoAdsManager>().NoAds(); }
  // An absent ledger reads as empty text, so a check for a substring fails in the ordinary way.
  std::string Ledger() const { return Files::Read(dataDir.Path() / "sandbox-store.json").value_or(""); }

  // A new player has no coins and one of each booster, so these numbers are exactly one bundle: 50
  // coins, and 2, 1, 2, 2 and 2 of the first five boosters. A second grant would show as 100
  // coins. The dollar total is 6.99 whatever payCount is, because a purchase that is not counted
  // still adds its price.
  void ExpectOneSaleBundleAfterRestart(int payCount = 1) {
    RunGame([&] {
      game.Wait(1);
      EXPECT_EQ(Player().Coin, 50);
      EXPECT_THAT(Player().BoosterCount, ElementsAre(3, 2, 3, 3, 3, 1, 1, 1));
      EXPECT_EQ(Player().GetShopSalePoint(), 5);
      EXPECT_EQ(Player().PayCount(), payCount);
      EXPECT_FLOAT_EQ(Player().PayTotalDollar(), 6.99f);
      EXPECT_GT(Player().LastPayUnixTimeStamp(), 0);
      // The empty list shows that the store, too, regards the purchase as settled and has nothing
      // left to deliver.
      EXPECT_THAT(Ledger(), HasSubstr(R"("pending": [])"));
    });
  }

  // Loses everything but the store's own records.
  void Reinstall() {
    for (const auto& file : std::filesystem::directory_iterator(dataDir.Path())) {
      // Subdirectories go as well as files. What remains makes the next run a new player whom the
      // store still knows as a buyer.
      if (file.path().filename() != "sandbox-store.json") std::filesystem::remove_all(file);
    }
  }
};

// The setting holds the purchase at that point, where the game is then killed.
class KilledPurchaseTest : public PurchaseTest,
                           public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(KilledPurchaseTest, IsGrantedExactlyOnce) {
  RunGameAndKill([&] {
    game.options.settings.insert(GetParam());
    EnterShop();
    PressBuyOf("Sale Bundle");
    game.Press("StoreSheet/Buy");
    // Only a few frames pass, so with a delay of 60 seconds the delivery is still outstanding when
    // the game is killed.
    game.Step(3);
  });
  ExpectOneSaleBundleAfterRestart();
  // The second restart shows that the first one saved its grant and that nothing is granted again.
  ExpectOneSaleBundleAfterRestart();
}

// Each pair is a setting's key and its value as text, put into the game's settings before the run
// starts.
INSTANTIATE_TEST_SUITE_P(Points, KilledPurchaseTest,
                         testing::Values(std::pair("store.deliveryDelaySeconds", "60"),
                                         std::pair("store.loseAcknowledgements", "true"),
                                         std::pair("store.deliverTwice", "true")));

TEST_F(PurchaseTest, OnePaidBeforeAReinstallIsGrantedFromTheCatalogue) {
  RunGameAndKill([&] {
    // Pay waits 9 seconds for the flights, so a delay of 60 keeps the delivery from arriving
    // before the kill.
    game.options.settings["store.deliveryDelaySeconds"] = "60";
    EnterShop();
    PressBuyOf("Sale Bundle");
    Pay();
  });
  Reinstall();
  ExpectOneSaleBundleAfterRestart(0);  // Only a purchase made through an offer of this install is counted.
}

TEST_F(PurchaseTest, ALateDeliveryIsGrantedAfterItsPopupHasGoneAndRunsNoOtherOffersCallback) {
  // Long enough to outlast the 9 seconds that Pay takes, so the popup is closed before the
  // delivery comes.
  game.options.settings["store.deliveryDelaySeconds"] = "30";
  ReachLobby(game);
  game.Press("StarterPackIcon");
  game.Press("PopupStarterPack/Buy");
  Pay();
  PopupManager::Instance().CloseAllPopup();

  int otherCallbacks = 0;
  // Nobody pays for this second offer. If its callback ran, the starter pack's delivery would have
  // been matched to the wrong offer.
  IAPManager::Instance().BuyProduct(StoreProductType::Coin5, {.coins = 550},
                                    {kLasting, [&](const PurchaseNotice&) { ++otherCallbacks; }}, {});
  // Together with the wait in Pay this makes at least 39 seconds, past the delay of 30.
  game.Wait(30);
  EXPECT_EQ(otherCallbacks, 0);
  // These 20 coins come from the starter pack; the other offer's 550 must not appear.
  EXPECT_EQ(Player().Coin, 20);
  EXPECT_EQ(Player().PayCount(), 1);
  ExpectScreenIsLive();
}

// A store can deliver a purchase that no offer of this run started, such as one made on its own page.
TEST_F(PurchaseTest, AnOfferIsForgottenOnceDeliveredSoALaterPurchaseDoesNotGetItAgain) {
  ReachLobby(game);
  Player().SavePigCoin(200);
  game.Press("IconPig");
  game.Press("PopupPiggyBank/Buy");
  Pay();
  ASSERT_EQ(Player().Coin, 200);
  ASSERT_EQ(Player()._pigCoin, 0);

  // The new amount differs from the first, so a payout of the old offer's 200 could not pass for
  // the right one.
  Player().SavePigCoin(170);
  const std::vector<StoreProduct> products = platform::Store().Products();
  StoreProduct later = *std::ranges::find(products, "piggy_bank_fz", &StoreProduct::id);
  // The copy keeps the product's id and price; the new transaction id makes it a different
  // purchase from the one just paid.
  later.transactionId = "bought elsewhere";
  EXPECT_EQ(IAPManager::Instance().ProcessPurchase(later), platform::PurchaseProcessingResult::Complete);
  EXPECT_EQ(Player().Coin, 200 + 170) << "the bank pays out what it holds, not the old offer";
  EXPECT_EQ(Player()._pigCoin, 0);
  // The second purchase came from no offer and is not counted, yet its price is added: 2 times
  // 9.99 is 19.98.
  EXPECT_EQ(Player().PayCount(), 1);
  EXPECT_FLOAT_EQ(Player().PayTotalDollar(), 2 * 9.99f);
}

TEST_F(PurchaseTest, CancelAndFailureChangeNothing) {
  EnterShop();
  PressBuyOf("CoinRow1");
  Answer("Cancel");
  PressBuyOf("CoinRow1");
  game.Wait(1);
  // The second cancel leaves the sheet by going back instead of pressing its button; both ways
  // must report a cancelled purchase, hence two reports.
  game.Back();
  game.Wait(1);
  EXPECT_EQ(TopPopup(), PopupType::PopupNone);
  EXPECT_THAT(Reports("PURCHASE_FUNNEL_CANCELED_M_1"), SizeIs(2));

  // The game is already running, so the setting is changed in place and not through the options it
  // started with.
  Settings::Set("store.outcome", "fail");
  PressBuyOf("Sale Bundle");
  Pay();
  EXPECT_EQ(TopPopup(), PopupType::PopupInAppPurchaseFailed);
  EXPECT_EQ(Player().Coin, 0);
  EXPECT_THAT(Player().BoosterCount, testing::Each(1));
  EXPECT_EQ(Player().PayCount(), 0);
  EXPECT_THAT(Revenue(), IsEmpty());
  ExpectScreenIsLive();
}

// Each try is told, since the player has just asked; the lobby's own notice then has nothing to add.
TEST_F(PurchaseTest, WhileTheRecordCannotBeSavedNothingIsBoughtAndEachTryIsTold) {
  RunGame([&] {
    EnterShop();
    // A write beyond the file size limit raises this signal, which ends the process by default.
    // Ignored, it lets the write fail with an error that the game can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 0. The hard limit stays, since an unprivileged process could
    // not raise it again afterwards.
    const rlimit full{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    // A save of the frames before may fail first, on the writer's own time, and bring the lobby's notice of it: have
    // that happen now, and close it, so that only the taps below are told.
    Prefs::Plain().SetInt("TestSaveProbe", 1);
    EXPECT_FALSE(Prefs::Commit());
    game.Until([] { return TopPopup() == PopupType::PopupCommonAlarm; }, "the notice that saving fails");
    game.Back();
    game.Wait(1);
    for (int tap = 0; tap < 2; ++tap) {
      PressBuyOf("CoinRow1");
      game.Wait(1);
      EXPECT_FALSE(game.Sees("StoreSheet"));
      const Ref<PopupCommon> notice = PopupManager::Instance().CurrentPopup.As<PopupCommon>();
      ASSERT_TRUE(notice && notice->TextMessage);
      EXPECT_THAT(notice->TextMessage->GetText(),
                  AllOf(HasSubstr("nothing was charged"), HasSubstr("the file is larger than the system allows")));
      ExpectScreenIsLive();
      game.Back();
      game.Wait(1);
      EXPECT_EQ(TopPopup(), PopupType::PopupNone);
    }
    setrlimit(RLIMIT_FSIZE, &usual);
    PressBuyOf("CoinRow1");
    Pay();
    EXPECT_GT(Player().Coin, 0) << "bought once it can be kept";
  });
}

TEST_F(PurchaseTest, UntilTheStoreIsReadyListPricesShowAndNothingStarts) {
  game.options.settings["store.failStart"] = "true";
  EnterShop();
  // The label is kept until the store has started, so the last check shows that the same label
  // changes without the shop being entered again.
  const Ref<Text> price = ScrollTo("CoinRow1")->Require<Text>("Buy/Label");
  EXPECT_EQ(price->GetText(), "$4.99");
  PressBuyOf("CoinRow1");
  game.Wait(1);
  EXPECT_FALSE(game.Sees("StoreSheet"));
  ExpectScreenIsLive();

  Settings::Set("store.failStart", "false");
  IAPManager::Instance().Initialize();
  game.Wait(1);
  // The blank after the sign tells the store's price from the list price, which was shown without
  // one.
  EXPECT_EQ(price->GetText(), "$ 4.99");
}

TEST_F(PurchaseTest, RemovingAdsLastsAndIsRestoredOnlyForItsOwner) {
  RunGame([&] {
    ReachLobby(game);
    EXPECT_FALSE(HasNoAds());
    game.Press("IconAdFreePack");
    game.Press("PopupNoAds/Buy");
    Pay();
    EXPECT_TRUE(HasNoAds());
    EXPECT_FALSE(game.Sees("IconAdFreePack") || game.Sees("PopupNoAds"));
    ExpectLastPurchase("ads_free_fz_599", 5.99f);
  });
  Reinstall();
  // Nothing is pressed in this run: the new install gets the ad removal back from the store's
  // records alone.
  RunGame([&] {
    game.Wait(1);
    EXPECT_TRUE(HasNoAds());
  });

  // A store that does not restore says so when the player tries to buy it again.
  Reinstall();
  game.options.settings["store.canRestore"] = "false";
  ReachLobby(game);
  game.Press("IconAdFreePack");
  game.Press("PopupNoAds/Buy");
  game.Wait(1);
  EXPECT_TRUE(HasNoAds());
  EXPECT_EQ(TopPopup(), PopupType::PopupNone);
  // The ad removal came back without a new payment, so no revenue may be reported.
  EXPECT_THAT(Revenue(), IsEmpty());
}

TEST_F(PurchaseTest, TheHistoryKeepsTheLastFivePurchases) {
  game.Prepare();
  PurchaseHistoryManager history;
  // Six purchases are recorded, one more than is kept, so 0.99 must drop out.
  for (const float price : {0.99f, 1.99f, 4.99f, 6.99f, 11.99f, 29.99f}) history.RecordPurchaseHistory("id", price);
  history.SavePurchaseHistory();

  PurchaseHistoryManager loaded;
  loaded.LoadPurchaseHistory();
  // The five left add up to 55.95, and a fifth of that is 11.19. With all six the average would be
  // 9.49.
  EXPECT_FLOAT_EQ(loaded.GetAveragePriceForRecentPurchased5Products(), 11.19f);
  EXPECT_EQ(loaded.GetLastPurchaseHistoryData().PurchaseDate.UnixSeconds(), loaded.LastPayUnixTimeStamp);
  EXPECT_EQ(loaded.LastPayUnixTimeStamp, game.options.now.UnixSeconds());
}

TEST(Catalogue, AgreesWithTheProductTable) {
  // Row n must hold the type whose value is n, so a type inserted in the enum needs its row at the
  // same place.
  for (size_t row = 0; row < IAPManager::ProductTable.size(); ++row) {
    EXPECT_EQ(static_cast<size_t>(IAPManager::ProductTable[row].StoreProductType), row);
  }
  // A package names separate products for full price, 20 percent off and 50 percent off. The price
  // it gives for each case must equal that product's price in the table.
  for (const ShopCoinPackageData& package : ShopPackageDataConst::PackageData) {
    EXPECT_FLOAT_EQ(IAPManager::GetProductInfo(package.ProductType).PriceDollar(), package.GetPrice(false, 20));
    EXPECT_FLOAT_EQ(IAPManager::GetProductInfo(package.ProductTypeFor20Discount).PriceDollar(),
                    package.GetPrice(true, 20));
    EXPECT_FLOAT_EQ(IAPManager::GetProductInfo(package.ProductTypeFor50Discount).PriceDollar(),
                    package.GetPrice(true, 50));
  }
}

TEST(Catalogue, RecommendsAStepAboveWhatThePlayerPays) {
  using Picks = ShopCoinPackageUtils::Picks;
  // An average of 6.99 gives packages 1 and 2, and 29.99 gives 3 and 4. For 100 the pair is 4 and
  // 3, in that order. At half price an average of 5 already moves up to 1 and 2.
  const std::tuple<float, bool, Picks> cases[] = {{0, false, {0, 1}},     {4.99f, false, {0, 1}},
                                                  {6.99f, false, {1, 2}}, {29.99f, false, {3, 4}},
                                                  {100, false, {4, 3}},   {5, true, {1, 2}}};
  for (const auto& [average, halfPrice, picks] : cases) {
    EXPECT_EQ(ShopCoinPackageUtils::InitializePackages(average, 0, 1, halfPrice, 50), picks) << average;
  }
}

// The won sign takes several bytes in UTF-8, so the blank has to go after the whole character, not
// after the first byte. A trailing sign, letters before the sign, a sign alone and empty text all
// stay as they are.
TEST(PriceText, GetsABlankOnlyAfterASingleLeadingSign) {
  EXPECT_EQ(IAPManager::GetPrettyLocalizedPriceString("₩5,900"), "₩ 5,900");
  for (const char* unchanged : {"4,99 €", "US$4.99", "$", ""}) {
    EXPECT_EQ(IAPManager::GetPrettyLocalizedPriceString(unchanged), unchanged);
  }
}

}  // namespace
}  // namespace Fizzgrove
