/*
 * Plays short games on hand-made boards and checks what a turn does to them: matches, specials,
 * hints, shuffles, roads and parts that move by themselves. A test lays out its cells with Start,
 * acts through Swap, taps or the bot, then compares Row, the move counters and single slots. Rows
 * are written from the top down while y counts from the bottom, so the last string is Row(0) and
 * {2, 1} is the third cell of the row above it. Checks straight after Swap rely on the turn having
 * played out; bot.Swipe serves where a test must act sooner.
 */
#include <fstream>

#include "play/PlayTest.h"
#include "play/input/ControlAssistant.h"

namespace Fizzgrove {
namespace {

using TurnTest = PlayTest;

TEST_F(TurnTest, EachShapeMakesItsSpecialWhereTheChipWasMoved) {
  struct Case {
    std::vector<std::string> rows;
    BoardPosition from, to;
    std::string bottomRow;
  };
  // In the first case N1 drops to (1, 0) and completes three in a row, while N2 rises and falls
  // back into the emptied cell: E N2 E. In the column case the special appears at (0, 1) and falls
  // to (0, 0).
  const Case cases[] = {
      {{"_ N1", "N1 N2 N1"}, {1, 1}, {1, 0}, "E N2 E"},
      {{"_ _ N1", "N1 N1 N2 N1"}, {2, 1}, {2, 0}, "E E N1V E"},
      {{"N1", "N1", "N2 N1", "N1"}, {1, 1}, {0, 1}, "N1H"},
      {{"_ _ N1", "N1 N1 N2 N1 N1"}, {2, 1}, {2, 0}, "E E N0W E E"},
      {{"_ N1", "_ N1", "N1 N2 N1 N1"}, {0, 0}, {1, 0}, "N2 N1B E E"},
      {{"N1 N1", "N1 N2 N1"}, {2, 0}, {1, 0}, "E N1C N2"},
  };
  // Each case is copied because its rows are rewritten. The space added to a row lets its last
  // cell match too: "_ N1" becomes "_ N1:DDL ".
  for (Case shape : cases) {
    SCOPED_TRACE(shape.bottomRow);
    // Nothing may slide sideways, so that the bottom row tells where the special appeared.
    for (std::string& row : shape.rows)
      row = Strings::Replace(Strings::Replace(row + " ", "N1 ", "N1:DDL "), "N2 ", "N2:DDL ");
    Start({{{shape.rows}}});
    Swap(shape.from, shape.to);
    EXPECT_EQ(Row(0), shape.bottomRow);
    EXPECT_EQ(Level().moveCount, 19);
  }
}

TEST_F(TurnTest, TwoTapsSwapTowardsTheTappedNeighbourWithinASecond) {
  Start(OneMoveLevel("N6:9", 5));
  TapCell(kWinningFrom);
  game.Wait(1.1f);
  TapCell(kWinningTo);
  // This tap has to lapse as well, or it would pair up with the next one.
  game.Wait(1.1f);
  EXPECT_EQ(Row(0), "N1 N1 N2 N1");

  // From the top of one cell to the foot of the next, the pointer travels further down than across.
  game.Tap(Bot::ScreenPointOf(kWinningFrom) + Vec2(-28, 28));
  // The second tap lies 56 lower, and the same offsets take 56 off the sideways step of one cell.
  game.Tap(Bot::ScreenPointOf(kWinningTo) + Vec2(28, -28));
  bot.WaitForTurn();
  EXPECT_EQ(Row(0), "E E E N2");
  EXPECT_EQ(Level().moveCount, 4);
}

TEST_F(TurnTest, AShortDragOrASwapWithoutAMatchCostsNothing) {
  Start(OneMoveLevel());
  const Vec2 chip = Bot::ScreenPointOf(kWinningFrom);
  game.Drag(chip, chip - Vec2(29, 0));
  game.Wait(1.1f);
  // Exchanging cells 1 and 2 gives N1 N2 N1 N1, which holds no three in a row, so the chips go
  // back and the move is kept.
  Swap({1, 0}, {2, 0});
  EXPECT_EQ(Row(0), "N1 N1 N2 N1");
  EXPECT_EQ(Level().moveCount, 1);
}

TEST_F(TurnTest, AnIdlePlayerIsShownTheMoveThatMakesASpecial) {
  Start({{{{"_ _ N1", "N1 N1 N2 N1"}}}});
  const auto isHinted = [](int x, int y) { return Tweens::IsTweening(BoardManager::main->GetChip(x, y)->object()); };
  game.Until([] { return Level().bestMove.has_value(); }, "a hint", 8);
  game.Wait(0.2f);
  // Sliding the N1 at (3, 0) would match three, but dropping the one at (2, 1) matches four. That
  // chip and its three partners move; the N2 it replaces stays still.
  EXPECT_TRUE(isHinted(0, 0) && isHinted(1, 0) && isHinted(3, 0) && isHinted(2, 1));
  EXPECT_FALSE(isHinted(2, 0) || isHinted(8, 8));

  Swap({2, 1}, {2, 0});
  EXPECT_FALSE(Level().bestMove);
  EXPECT_EQ(Count(ChipType::VBomb), 1);
}

TEST_F(TurnTest, ADeadBoardIsShuffledEvenIfJailedSpecialsLieSideBySide) {
  // The H and V chips touch, but O1 jails the upper one, so they offer no move. The shuffle costs
  // none of the 20 moves and keeps the twelve simple chips, four in each row.
  Start({.boards = {{{"N1 N2 N3 N4 N5H:O1", "N3 N4 N1 N2 N6V", "N1 N2 N3 N4 O2.1"}}}, .hasSpareMove = false});
  EXPECT_EQ(Level().shuffleOccurredCount, 1);
  EXPECT_EQ(Level().moveCount, 20);
  EXPECT_EQ(Count(ChipType::SimpleChip), 12);
  EXPECT_EQ(BoardManager::main->GetChip(4, 1)->chipType, ChipType::VBomb);
  for (const Ref<Slot> slot : BoardManager::main->AllSlots())
    EXPECT_TRUE(!slot->GetChip() || slot->GetChip()->RestsOnHolder());
}

TEST_F(TurnTest, ABoardThatNoShuffleHelpsIsLostUnlessItsGoalsAreMet) {
  // The only match collects three N1, after which nothing can be matched again. A goal of 3 is
  // then met and a goal of 4 is not, with nine moves still left.
  for (const auto& [goals, result] : {std::pair("N1:4", Bot::Result::Lost), std::pair("N1:3", Bot::Result::Won)}) {
    TestLevel level = OneMoveLevel(goals, 10);
    level.hasSpareMove = false;
    Start(level);
    EXPECT_EQ(bot.Play(), result) << goals;
    EXPECT_EQ(Level().usedMoveCount, 1);
  }
}

TEST_F(TurnTest, FurtherSlimesKeepThePlayerWaitingWhenOneCannotGrow) {
  // The O9 at x = 3 has a gap beside it, while the one at x = 0 can spread onto N3. The new block
  // must be there as soon as Swap returns.
  Start({{{{"N1 N1 N2 N1", "_", "O9 N3 _ O9"}}}});
  Swap({3, 2}, {2, 2});
  const Ref<Slot> beside = BoardManager::main->GetSlot(1, 0);
  EXPECT_TRUE(beside->block);
}

TEST_F(TurnTest, AWingInTheAirCanStillWinAfterTheLastMove) {
  // The block at x = 6 lies beyond two gaps, out of the match's reach, so the win has to come from
  // what N1C sets off with the single move already spent.
  Start({{{{"N1C N1 N2 N1 _ _ O2.1"}}}, "O2:1", 1});
  bot.Swipe(kWinningFrom, kWinningTo);
  EXPECT_EQ(bot.Play(), Bot::Result::Won);
}

TEST_F(TurnTest, AFullFactoryThrowsBeforeTheNextTurn) {
  Start({{{{"N1 N1 N2 N1", "O3.6", "N3 N3 N4 N3", "_", "N2 N4 N2 N4"}}}});
  // These hits go straight to the board and use no move. The swap below then matches on row 4,
  // directly above the factory at (0, 3).
  for (int fill = 0; fill < 3; ++fill) {
    Level().EventCounter();
    BoardManager::main->BlockCrush(0, 3, false);
  }
  Swap({3, 4}, {2, 4});
  const auto slots = BoardManager::main->AllSlots();
  EXPECT_EQ(std::ranges::count_if(slots, [](Ref<Slot> slot) { return slot->GetChip() && slot->GetChip()->id == 5; }),
            3);
}

TEST_F(TurnTest, RailsCarryChipsAndBlocksOneCellAfterEachMove) {
  // The digits agree with the x and y each cell's content moves to: N3 on RAIL11 ends at (1, 1)
  // and O2.2 on RAIL10 at (1, 0).
  Start({{{{"N1 N1 N2 N1", "_", "N3:RAIL11 O2.2:RAIL10", "N4:RAIL01 N6:RAIL00"}}}});
  EXPECT_EQ(Row(1), "N3 O2.2");
  Swap({3, 3}, {2, 3});
  EXPECT_EQ(Row(1), "N4 N3");
  EXPECT_EQ(Row(0), "N6 O2.2");
}

TEST_F(TurnTest, ARotatingPartTurnsAtTheStartAndWhenItIsHit) {
  Start({{{.rows = {"N1 N2 N3", "N4 O2.3 N6", "N2 N3 N1"}, .rotation = "11:3C"}}});
  // A clockwise quarter turn makes the left column, read upwards, the new top row: N2 N4 N1. The
  // chips themselves stay upright.
  EXPECT_EQ(Row(2), "N2 N4 N1");
  EXPECT_EQ(Row(0), "N1 N6 N3");
  EXPECT_EQ(BoardManager::main->GetChip(2, 2)->object()->Rotation(), 0);
  EXPECT_TRUE(SamePoint(BoardManager::main->GetChip(2, 2)->Position(), BoardManager::main->GetSlotPosition(2, 2)));

  Player().BoosterCount[BoosterType::Hammer] = 1;
  game.Press("BoosterHammer");
  TapCell({1, 1});
  bot.WaitForTurn();
  // The hammer turns the part once more, and its hit also lowers the middle block from O2.3 to
  // O2.2.
  EXPECT_EQ(Row(2), "N1 N3 N2");
  EXPECT_EQ(Row(1), "N6 O2.2 N4");
}

TEST_F(TurnTest, AMovingPartShuttlesOnlyWhenItIsHit) {
  Start({{{.rows = {"N3 N3 N4 N3", "_", "N1 N1 N2 N1 N6"}, .moving = "0020:51"}}});
  // The part has already gone two cells to the right. The match on the upper row leaves it there;
  // the one on its own chips sends it back.
  EXPECT_EQ(Row(0), "_ _ N1 N1 N2 N1 N6");
  Swap({3, 2}, {2, 2});
  EXPECT_EQ(Row(0), "_ _ N1 N1 N2 N1 N6");
  Swap({5, 0}, {4, 0});
  EXPECT_EQ(Row(0), "E E E N2 N6");
}

TEST_F(TurnTest, ARoadLeadsToTheNextBoardAndItsFriends) {
  Start({{{{"N1 N1:B1 N2:B1 N1 O5 N3"}, "00:50"}, {{"N1 N2:B1 O5"}, "00:-1-1"}}, "O5:2", 5, GoalTarget::Marzipath});
  EXPECT_TRUE(BoardManager::main->GetSlot(0, 0)->IsFilledSweet);
  EXPECT_FALSE(BoardManager::main->GetSlot(3, 0)->IsFilledSweet);

  Swap(kWinningFrom, kWinningTo);
  game.Until([] { return Level().isConnectedMarzipath; }, "the friend's arrival");
  bot.WaitForTurn();
  EXPECT_EQ(Row(0), "N1 N2 O5");
  EXPECT_EQ(Level().moveCount, 4);
  EXPECT_EQ(Level().countOfEachTargetCount[CollectBlockType::RescueFriend], 1);
  EXPECT_FALSE(game.Sees("Goals/Check"));
}

// The driver's swap returns only once the board takes input again, after the road's pan.
TEST_F(TurnTest, ASwapRightAfterARoadConnectsIsTaken) {
  // The N6:99 goal keeps the level running once the friend is reached, so a second move can be
  // made.
  Start({{{{"N1 N1 N2:B1 N1 O5 N3", "N4 N5 N4:B1 N6 N5 N6", "N5 N6 N5:B1 N4 N6 N4"}, "00:50"},
          {{"N2 N1 N2 N3", "N1 N2 N1 N3"}, "00:-1-1"}},
         "O5:1,N6:99",
         9,
         GoalTarget::Marzipath});
  game.Run("swap 3 2 2 2");
  EXPECT_EQ(BoardManager::main->CurrentMapIndex, 1);
  EXPECT_TRUE(ControlAssistant::AcceptsInput());
  game.Run("swap 1 0 1 1");
  EXPECT_EQ(Level().usedMoveCount, 2);
}

// A swap sent while the connected road still holds the board waits for the next one, rather than being lost.
TEST_F(TurnTest, ASwapSentWhileARoadHoldsTheBoardIsTakenOnTheNext) {
  Start({{{{"N1 N1 N2:B1 N1 O5 N3", "N4 N5 N4:B1 N6 N5 N6", "N5 N6 N5:B1 N4 N6 N4"}, "00:50"},
          {{"N2 N1 N2 N3", "N1 N2 N1 N3"}, "00:-1-1"}},
         "O5:1,N6:99",
         9,
         GoalTarget::Marzipath});
  bot.Swipe({3, 2}, {2, 2});
  game.Until([this] { return Level().isConnectedMarzipath; }, "the road to connect");
  game.Run("swap 1 0 1 1");
  EXPECT_EQ(BoardManager::main->CurrentMapIndex, 1);
  EXPECT_EQ(Level().usedMoveCount, 2);
}

TEST_F(TurnTest, ABoardIsNotJudgedDeadBeforeItsPartsHaveMoved) {
  // As laid out, the gap leaves no move. Only when the right-hand pair has come over to x = 2 can
  // N1 N1 N2 N1 be played.
  Start({.boards = {{.rows = {"N1 N1 _ _ _ _ N2 N1"}, .moving = "6020:21"}}, .hasSpareMove = false});
  EXPECT_FALSE(Level().isGameResult);
  EXPECT_EQ(Row(0), "N1 N1 N2 N1");
}

TEST_F(TurnTest, APastryBagWaitsForTheFirstMove) {
  Start({{{{"N1 N1 N2 N1", "_", "O6:O6.0.1 N3"}}}});
  const auto blocks = [] {
    return std::ranges::count_if(BoardManager::main->AllSlots(), [](Ref<Slot> slot) { return bool(slot->block); });
  };
  ASSERT_EQ(blocks(), 1);
  Swap({3, 2}, {2, 2});
  EXPECT_EQ(blocks(), 2);
}

TEST_F(TurnTest, TheSameSeedGivesTheSameGame) {
  // The game leaves its result in a file, which is read while the folder still exists. Counting
  // frames as well means that equal seeds must match in timing, not just in score and chips.
  const auto play = [this](std::uint64_t seed) {
    const TempFolder folder;
    const std::filesystem::path record = folder.Path() / "record";
    game.options.dataDir = folder.Path();
    game.options.seed = seed;
    RunGame([&] {
      Start(OpenLevel("N1:40"));
      bot.Play();
      std::ofstream(record) << Level().score << Row(0) << Row(6) << Time::Frame();
    });
    return Files::Read(record).value();
  };
  const std::string first = play(7);
  EXPECT_EQ(play(7), first);
  EXPECT_NE(play(8), first);
}

}  // namespace
}  // namespace Fizzgrove
