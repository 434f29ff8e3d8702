/*
 * Checks the daily prize wheel and the seasonal discount wheels: what a spin costs, that the slice
 * under the pointer is what the player gets, and when a free spin returns. The daily tests compare
 * the whole stock before and after a spin, while the seasonal ones turn the discount into the
 * price of a pack. Free spins, cooldowns and yearly packs depend on the date, so tests move the
 * clock or restart the game at a later time. Prizes are not rigged here; the expected one is read
 * off the screen.
 */
#include "events/EventsTest.h"
#include "events/christmas/ChristmasEventManager.h"
#include "events/wheels/PopupSeasonSpinEventBase.h"
#include "events/wheels/PrizeWheel.h"

namespace Fizzgrove {
namespace {

using enum ServerItemIndex;

const DateTime kChristmas{2026, 12, 16, 12};

class WheelTest : public EventsTest {
 protected:
  // The part of that name that is nearest to the pointer on screen.
  template <class T>
  static Ref<T> UnderPointer(Ref<Popup> popup, std::string_view name) {
    // The parts turn with the wheel, so the winner is found by distance on screen and not by its
    // index. The popup must have at least one part of that name, since the minimum of an empty
    // range is undefined.
    const Vec2 pointer = popup->Require("Pointer")->Position();
    return std::ranges::min(popup->FindAll<T>(name), {},
                            [pointer](Ref<T> part) { return Distance(part->object()->Position(), pointer); });
  }

  static std::map<const Sprite*, int> StockByPicture() {
    std::map<const Sprite*, int> stock;
    for (const auto item :
         {Coin, BoosterHammer, BoosterCandyPack, BoosterHBomb, PreBoosterHBomb, PreBoosterSimpleBomb}) {
      // The picture is the key because it is all that a slice tells about its prize. The items
      // need different pictures, or one would overwrite another's count.
      stock[UIManager::Instance().GetServerRewardItemTypeSprite(item)] = Stock(item);
    }
    return stock;
  }

  // Follows the daily wheel from the press to the claim.
  void ExpectThePrizeUnderThePointer() {
    const Ref<Popup> wheel = Popups().CurrentPopup;
    // Taken after the press, so the price of a paid spin is already gone from the coins.
    auto expected = StockByPicture();
    game.Wait(6.3f);  // It has stopped, and not yet paid.
    // A back press in this gap must neither close the wheel nor lose the prize.
    game.Back();
    // A picture outside the listed items makes at() throw and fails the test. The first two
    // characters of the amount are dropped because stoi has to start at the number.
    expected.at(UnderPointer<Image>(wheel, "Prize")->GetSprite()) +=
        std::stoi(UnderPointer<Text>(wheel, "PrizeAmount")->GetText().substr(2));
    UntilTop(PopupType::PopupRewardItems);
    // Comparing every listed item also catches a prize that is paid twice or in the wrong kind.
    EXPECT_EQ(StockByPicture(), expected);
    game.Press("Claim");
    game.Step();
  }

  // Answers the discount under the pointer.
  int SpinForDiscount(std::string_view button) {
    game.Press(button);
    // Close can be on screen before the press, so waiting for it alone could end before the wheel
    // has turned.
    game.Wait(1);
    game.Until("Close");
    const std::string label = UnderPointer<Text>(Popups().CurrentPopup, "Discount")->GetText();
    EXPECT_EQ(TextOf("Ticket/Label"), label);
    // stoi reads the leading number and ignores what follows it.
    return std::stoi(label);
  }
};

TEST(SpinDiscountTest, PricesAreWorkedOutInSinglePrecisionAndCutOff) {
  const SpinDiscountItemData pack(5, {}, 10);
  for (const auto& [discount, price] : {std::pair{100, 0}, {70, 3}, {50, 5}, {40, 6}, {30, 7}, {20, 8}, {10, 9}}) {
    EXPECT_EQ(pack.DiscountedPrice(discount), price) << discount;
  }
  // 30 percent of 5 is 1.5, which is cut to 1 and not rounded to 2.
  EXPECT_EQ(SpinDiscountItemData(3, {}, 5).DiscountedPrice(70), 1);
  // The top of int is no float; it must not come back as a negative price, which buying would pay out.
  EXPECT_EQ(SpinDiscountItemData(3, {}, INT_MAX).DiscountedPrice(0), 2'147'483'520);
}

TEST_F(WheelTest, TheDailyWheelIsFreeOnceADayAndThenCostsCoins) {
  RunGame([this] {
    Launch(kPlainDay, 3, 0);
    AwaitPopup(PopupType::PopupEventDailySpinReward);
    EXPECT_FALSE(game.Sees("Close"));
    game.Press("FreeSpin");
    ExpectThePrizeUnderThePointer();
    // The spins stop at different slices, so several of them check more of the wheel than one
    // would.
    for (int spin = 0; spin < 6; ++spin) {
      Player().SetCoin(5);
      game.Press("CoinSpin");
      // The price is taken at the press, not when the wheel stops. Any coins won are therefore
      // counted from 0.
      EXPECT_EQ(Player().Coin, 0);
      ExpectThePrizeUnderThePointer();
    }
    // One coin short of the price, so the press leads to the shop and not to a spin.
    Player().SetCoin(4);
    game.Press("CoinSpin");
    EXPECT_EQ(TopPopup(), PopupType::PopupShopCoin);
  });
  RunGame([this] {
    EnterLobby(kPlainDay.AddHours(11));
    game.Press("IconSpin");
    game.Until("CoinSpin");
    // The second run began at 23:00, so one hour brings the new day while the wheel is open.
    Clock::Advance(TimeSpan::FromHours(1));
    game.Until("FreeSpin");
  });
}

TEST_F(WheelTest, AnAdSpinHasACooldownOfFourHours) {
  EnterLobby(kPlainDay, 20, 0);
  // With the daily spin marked as taken, the wheel offers its other ways to spin.
  Player().SetDailyBonusReceived();
  game.Press("IconSpin");
  game.Press("AdSpin");
  WatchAd();
  UntilTop(PopupType::PopupRewardItems);
  EXPECT_GT(Player().Coin, 0);
  game.Press("Claim");
  EXPECT_THAT(TextOf("AdTimer/Time"), testing::StartsWith("03:59:"));
  game.Tap("AdSpin");
  // Long enough for an advert to have run to its close button, had the tap started one.
  game.Wait(40);
  EXPECT_FALSE(game.Sees("CloseAd"));
  Clock::Advance(TimeSpan::FromHours(4));
  game.Step();
  EXPECT_FALSE(game.Sees("AdTimer"));
}

TEST_F(WheelTest, ASpinAcrossMidnightKeepsItsTableAndLeavesTheNewDaysFreeSpin) {
  // Five coins pay for exactly one paid spin; the second round uses the free spin of the new day.
  EnterLobby(kPlainDay, 3, 5);
  Player().SetDailyBonusReceived();
  game.Press("IconSpin");
  for (const char* button : {"CoinSpin", "FreeSpin"}) {
    game.Press(button);
    // Read right after the press, so it tells which table the spin began with.
    const bool isPremium = game.Sees("PremiumFace");
    // Jumps to the next midnight while the wheel turns. The running spin must keep its face and
    // prizes, and must not use up the free spin of the day that has just begun.
    Clock::Set(Clock::Now().Date().AddDays(1));
    game.Step(2);
    EXPECT_EQ(game.Sees("PremiumFace"), isPremium);
    ExpectThePrizeUnderThePointer();
    EXPECT_TRUE(game.Sees("FreeSpin")) << button;
  }
}

TEST_F(WheelTest, TheChristmasWheelFollowsLevelFiveAndSellsItsPackAtTheDiscountWon) {
  EnterLobby(kChristmas, 5, 10);
  WinLevel(5);
  AwaitPopup(PopupType::PopupSeansonSpinEventChristmas);
  // Read after the win, so nothing that the level itself pays gets into the sums below.
  const int coins = Player().Coin, bombs = Stock(PreBoosterSimpleBomb);
  // Integer division cuts off as the pack's own price does: with a discount of 70 it gives 5 * 30
  // / 100 = 1.
  const int price = 5 * (100 - SpinForDiscount("FreeSpin")) / 100;
  EXPECT_EQ(TextOf("Buy/Price"), std::to_string(price));
  game.Press("Buy");
  ReachLobby(game);
  // The pack costs the reduced price and holds 3 coins besides the bomb.
  EXPECT_EQ(Player().Coin, coins - price + 3);
  EXPECT_EQ(Stock(PreBoosterSimpleBomb), bombs + 1);
}

TEST_F(WheelTest, APressBesideTheWheelCannotEndASpinAfterAVisitToTheShop) {
  EnterLobby(kChristmas, 3, 0);
  Popups().Open(PopupType::PopupSeansonSpinEventChristmas);
  game.Press("FreeSpin");
  // The shop opens over the turning wheel, and closing it hands input back to the popup below in
  // the middle of a spin.
  PopupSeasonSpinEventBase::OpenCoinShop();
  game.Wait(0.5f);
  game.Back();
  // A point at the edge of the screen, beside the wheel.
  game.Tap(Vec2(8, 640));
  game.Step();
  EXPECT_EQ(TopPopup(), PopupType::PopupSeansonSpinEventChristmas);
}

TEST_F(WheelTest, LeavingGivesUpTheFreeSpinAndPaidOnesGrowDearer) {
  RunGame([this] {
    EnterLobby({2026, 12, 4, 12}, 3, 49);
    Popups().Open(PopupType::PopupSeansonSpinEventBlackFriday);
    game.Wait(1);
    EXPECT_TRUE(game.Sees("FreeSpin"));
    EXPECT_THAT(TextOf("Countdown/Time"), testing::StartsWith("11:59:"));
    // Closing without a spin still uses up the free one, as the next run an hour later shows.
    game.Press("Close");
  });
  RunGame([this] {
    EnterLobby({2026, 12, 4, 13});
    Popups().Open(PopupType::PopupSeansonSpinEventBlackFriday);
    game.Until("x50");
    EXPECT_EQ(TextOf("Buy/Price"), "100");
    // From 49 coins the spins cost 1, 2, 3, 4, 5 and again 5, so the price stops rising at 5.
    for (const int left : {48, 46, 43, 39, 34, 29}) {
      SpinForDiscount("CoinSpin");
      EXPECT_EQ(Player().Coin, left);
    }
  });
}

TEST_F(WheelTest, TheValentineWheelSendsAPlayerShortOfCoinsToItsPackAndThenToTheShop) {
  EnterLobby({2026, 2, 14, 12}, 3, 0);
  Popups().Open(PopupType::PopupSeansonSpinEventValentine);
  game.Press("Buy");
  EXPECT_EQ(TopPopup(), PopupType::PopupBoosterValentinePack1);
  game.Back();
  EXPECT_EQ(TopPopup(), PopupType::PopupShopCoin);
}

TEST_F(WheelTest, EachChristmasPackIsSoldOnceAYear) {
  const auto pressBuyWithoutCoins = [this] {
    // The first pack pays out coins, so they are taken away again before each attempt.
    Player().SetCoin(0);
    Popups().Open(PopupType::PopupSeansonSpinEventChristmas);
    game.Press("Buy");
  };
  RunGame([&] {
    EnterLobby(kChristmas, 3, 0);
    pressBuyWithoutCoins();
    // The pack's name is part of the path because the wheel beneath has a Buy button too.
    game.Press("PopupBoosterChristmasPack1/Buy");
    PayInStore();
    EXPECT_EQ(Player().Coin, 400);
    EXPECT_EQ(TopPopup(), PopupType::PopupSeansonSpinEventChristmas);
  });
  RunGame([&] {
    EnterLobby(kChristmas.AddDays(1));
    pressBuyWithoutCoins();
    // The first pack was bought the day before, so this year only the second is left to offer.
    // Declining it leads on to the shop.
    EXPECT_EQ(TopPopup(), PopupType::PopupBoosterChristmasPack2);
    game.Press("PopupBoosterChristmasPack2/Close");
    EXPECT_EQ(TopPopup(), PopupType::PopupShopCoin);
  });
  RunGame([&] {
    // The same day in 2027: the sale of the first pack counted only for 2026.
    EnterLobby(kChristmas.AddDays(365));
    pressBuyWithoutCoins();
    EXPECT_EQ(TopPopup(), PopupType::PopupBoosterChristmasPack1);
  });
}

TEST_F(WheelTest, WithTooFewSlicesTheChristmasWheelIsSkippedAndKeepsItsFreeSpin) {
  EnterLobby(kChristmas, 3, 0);
  // A single row is too few to fill the wheel.
  Inject<IChristmasEventManager>()->LoadData(std::vector<PacketDataChristmasRoulette>{{1, 1, 50, 10}});
  bool wentOn = false;
  Popups().Open(PopupType::PopupSeansonSpinEventChristmas, {.actionCloseEvent = {kLasting, [&] { wentOn = true; }}});
  game.Step(2);
  // The close action has to run even though the popup was never usable, or whatever waits for it
  // would hang. The spin is stored under the year, and that key must stay unset.
  EXPECT_TRUE(wentOn);
  EXPECT_EQ(TopPopup(), PopupType::PopupNone);
  EXPECT_FALSE(Prefs::Plain().Has("Christmas2026"));
}

}  // namespace

}  // namespace Fizzgrove
