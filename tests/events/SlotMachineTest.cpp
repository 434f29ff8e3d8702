/*
 * Checks that the slot machine popups pay what their reels show, charge for paid spins and give
 * free ones by the day or by a full gauge. The tests share one path: a rigged reward table fixes
 * the prize, a button starts the spin, the reward popup is claimed, and the reel pictures are
 * compared with the change in stock. One plain test works on the prize-to-symbol rule without a
 * running game. Rows must be loaded before the press whose prize they should decide.
 */
#include <algorithm>
#include <set>
#include "events/EventsTest.h"
#include "events/slots/SlotGameReel.h"
#include "events/slots/SlotPrize.h"

namespace Fizzgrove {
namespace {

using enum ServerItemIndex;
using testing::Each;

// Both dates are at noon, which leaves twelve hours to midnight. The checks on the daily timer and
// on the next day's free spin count on that.
const DateTime kHalloween{2026, 10, 25, 12}, kSaintPatrick{2026, 3, 10, 12};

class SlotMachineTest : public EventsTest {
 protected:
  // Makes every free spin win one thing, and every paid spin another.
  static void Rig(SlotPrize free, SlotPrize paid) {
    std::vector<PacketDataSpecEventReward> rows;
    // The same rows go in under both event numbers, so one call serves the Halloween and the Saint
    // Patrick machine. The third column is 1 for the free table and 2 for the paid one.
    for (int event = 1; event <= 2; ++event) {
      // All eight free rows hold the same prize, so it does not matter which of them a spin draws.
      for (int line = 0; line < 8; ++line) rows.push_back({0, event, 1, static_cast<int>(free.item), free.amount, 1});
      rows.push_back({0, event, 2, static_cast<int>(paid.item), paid.amount, 1});
    }
    Tables().CServerDataTable->LoadTableSpecSeasonEventReward(rows);
  }

  // Answers the pictures that the reels stopped on.
  std::vector<const Sprite*> Spin(std::string_view button) {
    // The machine must be the current popup when this is called. It is kept here because the
    // reward popup lies on top of it once the spin ends.
    const Ref<Popup> machine = Popups().CurrentPopup;
    game.Press(button);
    UntilTop(PopupType::PopupRewardItems);
    game.Press("Claim");
    std::vector<const Sprite*> symbols;
    for (const auto& reel : machine->FindAll<SlotGameReel>("Reel")) symbols.push_back(reel->ShownSymbol());
    game.Wait(1);
    return symbols;
  }

  void ExpectEveryPrizeToMatchItsSymbols(PopupType machine, bool swapsLineBoosters) {
    for (const auto item : {BoosterHammer, BoosterCandyPack, BoosterShuffle, BoosterHBomb, BoosterVBomb,
                            PreBoosterPlusMove, PreBoosterHBomb, PreBoosterSimpleBomb, Coin}) {
      // On a machine that swaps, a row that names the horizontal bomb pays the vertical one and
      // the other way round. The picture and the stock are both checked against what is paid, not
      // against the row.
      auto paid = item;
      if (swapsLineBoosters && item == BoosterHBomb) paid = BoosterVBomb;
      if (swapsLineBoosters && item == BoosterVBomb) paid = BoosterHBomb;
      Rig({item, 50}, {item, 50});
      Popups().Open(machine);
      game.Step();
      const int before = Stock(paid);
      // The first spins can be free and later ones not, so each round presses the button that is
      // on screen.
      const bool isFree = game.Sees("FreeSpin");
      const auto symbols = Spin(isFree ? "FreeSpin" : "Spin");
      const Sprite* picture =
          item == Coin ? Sprite::Find("ui/coin") : UIManager::Instance().GetServerRewardItemTypeSprite(paid);
      EXPECT_THAT(symbols, Each(picture)) << ToString(item);
      // A paid spin costs 5 coins, so a prize of 50 coins leaves only 45 more. Other items are not
      // touched by the price.
      EXPECT_EQ(Stock(paid) - before, item == Coin && !isFree ? 45 : 50) << ToString(item);
    }
  }
};

TEST(SlotPrizeTest, FewerCoinsShowFewerCoinSymbolsBesideDifferentOthers) {
  // The coin's number among the reel symbols.
  constexpr int kCoinSymbol = 5;
  for (const auto& [amount, coinSymbols] : {std::pair{9, 1}, {10, 2}, {49, 2}, {50, 3}}) {
    const auto symbols = SlotPrize{Coin, amount}.SetReel();
    EXPECT_EQ(std::ranges::count(symbols, kCoinSymbol), coinSymbols) << amount;
    // The symbols that are not coins must differ from each other, or a small win would look like a
    // triple. For 9 coins there is one coin beside two others, so 4 - 1 = 3 different symbols; for
    // 50 there are three coins, so 4 - 3 = 1.
    EXPECT_EQ(std::ssize(std::set(symbols.begin(), symbols.end())), 4 - coinSymbols) << amount;
  }
}

TEST_F(SlotMachineTest, HalloweenPaysWhatItsReelsShow) {
  EnterLobby(kHalloween, 5, 100);
  ExpectEveryPrizeToMatchItsSymbols(PopupType::PopupSlotGame, false);
}

TEST_F(SlotMachineTest, SaintPatrickPaysWhatItsReelsShowAlthoughItsRowsSwapTheLineBoosters) {
  EnterLobby(kSaintPatrick, 5, 100);
  ExpectEveryPrizeToMatchItsSymbols(PopupType::PopupSaintPatrick, true);
}

TEST_F(SlotMachineTest, TheFreeSpinComesOnceADayAndTheGaugeSurvivesARestart) {
  RunGame([this] {
    Launch(kHalloween, 5, 7);
    AwaitPopup(PopupType::PopupSlotGame);
    Rig({BoosterHammer, 2}, {BoosterShuffle, 1});
    const int hammers = Stock(BoosterHammer), shuffles = Stock(BoosterShuffle);
    Spin("FreeSpin");
    // Midnight is twelve hours after the launch at noon, less the moments already played.
    EXPECT_THAT(TextOf("FreeSpinTimer/Time"), testing::StartsWith("11:59:"));
    Spin("Spin");
    EXPECT_EQ(Stock(BoosterHammer), hammers + 2);
    EXPECT_EQ(Stock(BoosterShuffle), shuffles + 1);
    // Both prizes are boosters, so only the price changes the coins: 7 - 5 = 2.
    EXPECT_EQ(Player().Coin, 2);
  });
  RunGame([this] {
    // It is now 23:00 on the same day, so the free spin is still used up. The gauge kept both
    // earlier spins, the free and the paid one.
    EnterLobby(kHalloween.AddHours(11));
    game.Press("IconHalloween");
    game.Until("2/10");
    EXPECT_FALSE(game.Sees("FreeSpin"));
    // This reaches midnight with the popup open, and the button has to change without reopening
    // it.
    Clock::Advance(TimeSpan::FromHours(1));
    game.Until("FreeSpin");
  });
}

TEST_F(SlotMachineTest, AFullGaugeGivesAFreeSpinFromThePaidTable) {
  EnterLobby(kHalloween, 5, 0);
  Rig({BoosterHammer, 1}, {Coin, 60});
  // One short of full, so the daily free spin below fills the gauge.
  Player().SlotLuckyGaugeValue = 9;
  game.Press("IconHalloween");
  Spin("FreeSpin");
  EXPECT_TRUE(game.Sees("10/10"));
  Spin("FreeSpin");
  // The player had no coins, so 60 shows both that the paid table was drawn from and that no price
  // was taken. That spin also starts the new gauge at 1.
  EXPECT_EQ(Player().Coin, 60);
  EXPECT_TRUE(game.Sees("1/10"));
  EXPECT_FALSE(game.Sees("FreeSpin"));
}

TEST_F(SlotMachineTest, TheBackKeyCannotLeaveASpin) {
  EnterLobby(kHalloween, 5, 0);
  Rig({CouponPoint, 1}, {CouponPoint, 1});  // With nothing to pay, input comes back before the spin is over.
  game.Press("IconHalloween");
  game.Press("FreeSpin");
  while (TopPopup() == PopupType::PopupSlotGame) game.Back();
  EXPECT_EQ(TopPopup(), PopupType::PopupRewardItems);
  // The prize is paid only with the claim, so nothing may have arrived yet.
  EXPECT_EQ(Stock(CouponPoint), 0);
  game.Press("Claim");
  game.Press("Close");
  EXPECT_EQ(TopPopup(), PopupType::PopupNone);
}

TEST_F(SlotMachineTest, WithoutRewardRowsTheMachineIsSkippedAndWhatWaitsGoesOn) {
  EnterLobby(kHalloween, 5, 0);
  // The rows go away after the lobby is up, so the machine finds none when starting level 5 would
  // bring it up. It must then step aside for the popup behind it.
  Tables().CServerDataTable->LoadTableSpecSeasonEventReward({});
  game.Press("MapTab");
  game.Press("5");
  game.Step(3);
  EXPECT_TRUE(Logged("PopupSlotGame is skipped"));
  EXPECT_EQ(TopPopup(), PopupType::PopupGameStart);
}

TEST_F(SlotMachineTest, APlayerShortOfCoinsIsOfferedTheSmallPackThenTheLargeThenTheShop) {
  EnterLobby(kSaintPatrick, 5, 0);
  Rig({BoosterShuffle, 1}, {BoosterShuffle, 1});
  game.Press("IconSaintPatrick");
  // Uses up the free spin, so that the paid button is offered from here on.
  Spin("FreeSpin");
  for (const auto& [title, coins, hammers] : {std::tuple{"Clover Pack", 25, 1}, {"Leprechaun Pack", 250, 3}}) {
    // One coin below the price of a spin.
    Player().SetCoin(4);
    const int hammersBefore = Stock(BoosterHammer);
    game.Press("Spin");
    game.Until(title);
    game.Press("Buy");
    PayInStore();
    UntilTop(PopupType::PopupSaintPatrick);
    // Exactly 4 + 25 = 29 after the small pack: the refused spin took nothing, and buying does not
    // start it again.
    EXPECT_EQ(Player().Coin, 4 + coins);
    EXPECT_EQ(Stock(BoosterHammer), hammersBefore + hammers);
  }
  EXPECT_EQ(Player().PayCount(), 2);
  Player().SetCoin(4);
  game.Press("Spin");
  EXPECT_EQ(TopPopup(), PopupType::PopupShopCoin);
}

}  // namespace

}  // namespace Fizzgrove
