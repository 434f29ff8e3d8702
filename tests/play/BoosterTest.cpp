/*
 * Plays small boards through on-screen buttons and taps to check what boosters strike, cost and
 * log. A typical test starts a level, writes a stock into the player's data, presses the booster's
 * button, taps a cell if a target is needed, and waits for the turn to end before reading the
 * board. Stock and coins are shared player state, so tests set the amounts they rely on.
 */
#include "analytics/AppEventTypes.h"
#include "play/PlayTest.h"
#include "play/input/ControlAssistant.h"
#include "play/popups/PopupDataGameStart.h"

namespace Fizzgrove {
namespace {

class BoosterTest : public PlayTest {
 protected:
  // Rows are written top first but counted from the bottom, so Row(0) is "N2 O2.2 N0D" and cell
  // {0, 2} is the N1 in the top left corner.
  static TestLevel SmallLevel() { return {{{{"N1 N2 N3", "N4 N6 N1", "N2 O2.2 N0D"}}}}; }
  static int& Stock(BoosterType type) { return Player().BoosterCount[type]; }

  void Arm(BoosterType type) { game.Press("Booster" + ToString(type)); }
  // Resets the stock to 2 on each call, so the drop to 1 proves that exactly one was spent, even
  // on a second call. The level must still have its 20 moves, because a booster may not use one.
  void Use(BoosterType type, BoardPosition cell) {
    Stock(type) = 2;
    Arm(type);
    TapCell(cell);
    bot.WaitForTurn();
    EXPECT_EQ(Stock(type), 1);
    EXPECT_EQ(Level().moveCount, 20);
  }
};

TEST_F(BoosterTest, EachTargetedBoosterStrikesItsPatternAndIsLogged) {
  struct Case {
    BoosterType type;
    BoardPosition cell;
    int chipsCrushed;
    std::string block, flags;
  };
  // HBomb at {2, 0} sweeps the bottom row: N2 is crushed, the block drops from O2.2 to O2.1 and
  // N0D survives, so the count is 1. VBomb at {1, 1} crushes N2 and N6 and hits the same block.
  const Case cases[] = {{BoosterType::Hammer, {0, 2}, 1, "O2.2", "00001"},
                        {BoosterType::Hammer, {1, 0}, 0, "O2.1", "00001"},
                        {BoosterType::HBomb, {1, 2}, 3, "O2.2", "00100"},
                        {BoosterType::HBomb, {2, 0}, 1, "O2.1", "00100"},
                        {BoosterType::VBomb, {1, 1}, 2, "O2.1", "01000"}};
  for (const Case& use : cases) {
    SCOPED_TRACE(fmt::format("{} at {}, {}", ToString(use.type), use.cell.x, use.cell.y));
    Start(SmallLevel());
    const int before = Count(ChipType::SimpleChip);
    Use(use.type, use.cell);
    EXPECT_EQ(before - Count(ChipType::SimpleChip), use.chipsCrushed);
    EXPECT_THAT(Row(0), testing::EndsWith(use.block + " N0D"));
    EXPECT_EQ(GameMain::GetIngameUseBooster(), use.flags);
  }
}

TEST_F(BoosterTest, TheHammersWholeSwingStaysOnScreenOverEveryColumnOfEveryWidth) {
  const auto hammers = [] {
    std::vector<Ref<SpriteRenderer>> shown;
    for (const Ref<SpriteRenderer> part : Scenes::FindAllOfType<SpriteRenderer>()) {
      if (part->GetSprite() && part->GetSprite()->Name() == "items/hammer") shown.push_back(part);
    }
    return shown;
  };
  for (const int width : {9, 6, 3}) {
    std::string row = ".";
    for (int column = 1; column < width; ++column) row += " .";
    const TestLevel level{.boards = {{std::vector<std::string>(9, row)}}, .refills = true};
    for (const int column : {0, width / 2, width - 1}) {
      SCOPED_TRACE(fmt::format("column {} of {}", column, width));
      Start(level);
      Stock(BoosterType::Hammer) = 2;
      Arm(BoosterType::Hammer);
      TapCell({column, 8});
      // From the frame that it appears in to the one that it leaves.
      Rect swept;
      bool appeared = false, reachedTheCell = false;
      const Vec2 cell = Bot::ScreenPointOf({column, 8});
      game.Until(
          [&] {
            for (const Ref<SpriteRenderer> hammer : hammers()) {
              const Rect shown = hammer->ScreenRect();
              reachedTheCell |= shown.Contains(cell);
              // The first rectangle replaces the default one instead of joining it, which could
              // stretch the sweep to a place the hammer never was.
              swept = std::exchange(appeared, true)
                          ? Rect::Between(glm::min(swept.Min(), shown.Min()), glm::max(swept.Max(), shown.Max()))
                          : shown;
            }
            return appeared && hammers().empty();
          },
          "the hammer's swing");
      EXPECT_GE(swept.x, 0);
      EXPECT_LE(swept.Max().x, Screen::Size().x);
      EXPECT_GE(swept.y, 0);
      EXPECT_LE(swept.Max().y, Screen::Size().y);
      EXPECT_TRUE(reachedTheCell);
      // It winds up on the side of the cell that faces the middle of the screen.
      const float middle = Screen::Size().x / 2;
      // A cell within one unit of the middle has no clear inner side and is skipped. For a cell
      // left of it, the sweep's centre must lie to the cell's right.
      if (std::abs(cell.x - middle) > 1) {
        EXPECT_EQ(swept.Center().x > cell.x, cell.x < middle) << swept.Center().x << " over " << cell.x;
      }
      EXPECT_EQ(Stock(BoosterType::Hammer), 1);
    }
  }
}

TEST_F(BoosterTest, AHammerBreaksADrinkOfAnyColourAHitAtATime) {
  Start({{{{"N1 N2 N3", "N4 N6 N1", "N2 O11.3.H2 N0D"}}}, "O11:5"});
  // This hit only takes H2 to H1 and leaves the goal at 5; the next removes the drink and counts
  // it.
  Use(BoosterType::Hammer, {1, 0});
  EXPECT_EQ(Row(0), "N2 O11.3.H1 N0D");
  EXPECT_EQ(Level().countOfEachTargetCount[CollectBlockType::CarbonatedDrink], 5);

  Use(BoosterType::Hammer, {1, 0});
  EXPECT_THAT(Row(0), testing::Not(testing::HasSubstr("O11")));
  EXPECT_EQ(Level().countOfEachTargetCount[CollectBlockType::CarbonatedDrink], 4);
}

TEST_F(BoosterTest, TheCandyPackCrushesTheWholeBoardButSparesAnObjectToBringDown) {
  TestLevel level = OpenLevel("B:99");
  // The B1 layer goes on before N0D replaces the bottom row's first dot, so that cell is covered
  // too. In the other order it would have no dot to match, leaving 48 covered cells, not 49.
  for (std::string& row : level.boards[0].rows) row = Strings::Replace(row, ".", ".:B1");
  level.boards[0].rows[6].replace(0, 1, "N0D");
  Start(level);
  Use(BoosterType::CandyPack, {0, 0});
  EXPECT_EQ(Level().countOfEachTargetCount[CollectBlockType::RockCandy], 99 - 49);
  EXPECT_EQ(Count(ChipType::BringDown), 1);
  EXPECT_EQ(GameMain::GetIngameUseBooster(), "00010");
}

TEST_F(BoosterTest, AStrikeOnASpecialSetsItOffAndPlayGoesOn) {
  for (const BoosterType type : {BoosterType::Hammer, BoosterType::HBomb, BoosterType::CandyPack}) {
    for (const std::string special : {"N0W", "N1B", "N1C", "N1V:O1"}) {
      SCOPED_TRACE(ToString(type) + " on " + special);
      TestLevel level = OpenLevel();
      level.boards[0].rows[6].replace(0, 1, special);
      Start(level);
      Use(type, {0, 0});
      EXPECT_EQ(Level().gravity, 0);
      for (const Ref<Slot> slot : BoardManager::main->AllSlots())
        EXPECT_TRUE(slot->GetChip() && slot->GetChip()->RestsOnHolder());
    }
  }
}

TEST_F(BoosterTest, ARefusedOrCancelledHammerCostsNothing) {
  Start(SmallLevel());
  Stock(BoosterType::Hammer) = 1;
  Arm(BoosterType::Hammer);
  // This cell holds N0D, which the hammer refuses, so the guide stays up and Back has something to
  // cancel.
  TapCell({2, 0});
  game.Wait(1);
  EXPECT_TRUE(game.Sees("GuideText"));

  game.Back();
  game.Wait(0.5f);
  EXPECT_FALSE(game.Sees("GuideText"));
  EXPECT_EQ(TopPopup(), PopupType::PopupNone);

  // The second press disarms the hammer, so the tap strikes nothing and Back opens the quit popup
  // instead of cancelling.
  Arm(BoosterType::Hammer);
  Arm(BoosterType::Hammer);
  TapCell({0, 2});
  game.Wait(1);
  EXPECT_EQ(Row(2), "N1 N2 N3");
  EXPECT_EQ(Stock(BoosterType::Hammer), 1);
  game.Back();
  UntilPopup(PopupType::PopupGameQuit);
}

TEST_F(BoosterTest, AnEmptyStockLeadsToTheOfferAndTheShuffleIsBoughtOutright) {
  Server();
  Start(OpenLevel());
  Player().BoosterCount = {};
  Arm(BoosterType::HBomb);
  UntilPopup(PopupType::PopupBoosterx3);
  PopupManager::Instance().CloseAllPopup();

  // Five coins pay for one shuffle at 3 and leave 2, too few for another, so the later press opens
  // a popup.
  Player().SetCoin(5);
  const std::string before = Row(0) + Row(1);
  Arm(BoosterType::Shuffle);
  bot.WaitForTurn();
  EXPECT_NE(Row(0) + Row(1), before);
  EXPECT_EQ(Player().Coin, 2);
  EXPECT_EQ(Stock(BoosterType::Shuffle), 0);
  EXPECT_EQ(Level().moveCount, 20);
  EXPECT_EQ(GameMain::GetIngameUseBooster(), "10000");

  Arm(BoosterType::Shuffle);
  EXPECT_NE(TopPopup(), PopupType::PopupNone);
  EXPECT_EQ(Player().Coin, 2);
}

TEST_F(BoosterTest, AShuffleThatFindsNothingLeavesThePlayerAbleToGoOn) {
  // The hole in column 3 cuts off N1 N2 N3, so the only move is swapping the specials in columns 4
  // and 5.
  Start({.boards = {{{"N1 N2 N3 _ N3H N4V"}}}, .hasSpareMove = false});
  game.Wait(1);
  // Takes away the only move so that no deal is playable, and holds off the automatic shuffle.
  BoardManager::main->GetChip(5, 0)->HideChip();
  Level().shuffleOrder = std::numeric_limits<int>::max();
  Stock(BoosterType::Shuffle) = 1;
  Arm(BoosterType::Shuffle);
  game.Wait(3);
  EXPECT_EQ(Stock(BoosterType::Shuffle), 0);
  EXPECT_TRUE(ControlAssistant::AcceptsInput());
}

TEST_F(BoosterTest, NoBoosterStartsWhileTheFirstJellyIsLaid) {
  TestLevel level = OpenLevel("J:40");
  level.mode = GoalTarget::Jelly;
  level.boards[0].rows[3] = ". . .:J .:J .:J . .";
  Define(level);
  Stock(BoosterType::Shuffle) = 1;
  PopupManager::Instance().Open(PopupType::PopupGameStart, {.data = std::make_shared<PopupDataGameStart>(1)});
  game.Press("PopupGameStart/Play");
  UntilPopup(PopupType::PopupGameMessageStart);
  game.Until([] { return TopPopup() != PopupType::PopupGameMessageStart; }, "the end of the banner");
  PopupManager::Instance().CloseAllPopup();
  game.Tap("BoosterShuffle");
  // Had the jelly already been laid, the tap would have come too late and the unchanged stock
  // would prove nothing.
  ASSERT_FALSE(Slot::isFirstJellyComplete);
  bot.WaitForTurn();
  EXPECT_EQ(Stock(BoosterType::Shuffle), 1);
}

TEST_F(BoosterTest, PreBoostersComeFromStockCoinsOrATimer) {
  Server();
  Define(OpenLevel());
  // Clearing must come before the next line, or it would wipe that stock. PreHBomb stays at zero
  // and is paid for in coins, 4 - 3 = 1.
  Player().BoosterCount = {};
  Stock(BoosterType::PrePlusMove) = 2;
  Player().SetCoin(4);
  Player().IncreaseBoosterTimeData(BoosterType::PreSimpleBomb, 600, ItemEarnedBy::Other_Reward);

  PopupManager::Instance().Open(PopupType::PopupGameStart, {.data = std::make_shared<PopupDataGameStart>(1)});
  for (const char* button : {"PrePlusMove", "PreHBomb", "PreSimpleBomb", "PopupGameStart/Play"}) game.Press(button);
  EXPECT_EQ(Player().Coin, 1);
  UntilPopup(PopupType::PopupGameMessageStart);
  bot.WaitForTurn();

  // PrePlusMove adds 3 to the 20 moves, PreHBomb places one HBomb and one VBomb, and PreSimpleBomb
  // places two SimpleBombs.
  EXPECT_EQ(Level().moveCount, 23);
  EXPECT_EQ(Count(ChipType::HBomb), 1);
  EXPECT_EQ(Count(ChipType::VBomb), 1);
  EXPECT_EQ(Count(ChipType::SimpleBomb), 2);
  EXPECT_EQ(Stock(BoosterType::PrePlusMove), 1);
  EXPECT_EQ(Stock(BoosterType::PreHBomb), 0);
  EXPECT_EQ(Server().Requests("game_start").at(0).fields.at("free_booster_list"), "111");
  EXPECT_EQ(GameMain::GetConvertLogPrevBooster(), "000");
}

}  // namespace
}  // namespace Fizzgrove
