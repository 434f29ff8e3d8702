/*
 * Checks how matches are found, which swaps stand, and the hints and tutorial around them. Several
 * tests share a layout in which exchanging (1, 1) and (1, 0) completes a row of N1. An accepted
 * swap costs one of 30 moves and a refused or undone one costs none, so moveCount tells which
 * happened.
 */
#include "analytics/AppEventManager.h"
#include "board/AnimationAssistant.h"
#include "board/chips/SimpleChip.h"
#include "support/BoardTest.h"

namespace Fizzgrove {
namespace {

class SwapTest : public BoardTest {
 protected:
  // Looks at a board before the controller has had a frame to resolve it.
  std::optional<Solution> Analyse(const Rows& rows, BoardPosition cell) {
    level->listBoardData = {MakeBoard(rows)};
    Begin();
    // Stands in for a board that has come to rest: nothing counts as falling and each chip is free
    // to move, without a frame in which the match would be popped.
    Main().gravity = 0;
    for (const Ref<Slot> slot : Board().AllSlots()) {
      if (slot->GetChip()) slot->GetChip()->canMove = true;
    }
    return SlotAt(cell)->slotForChip->MatchAnaliz();
  }
};

TEST_F(SwapTest, MatchesAreDescribedFromTheCellAsked) {
  struct Case {
    Rows rows;
    BoardPosition cell;
    std::string match;
  };
  // The shape digits stand for a bent match, a line of four and a line of five. The result depends
  // on the cell asked: the L has 5 chips from its corner but 3 from the end of an arm. Walls and
  // jails do not break a match, and a lone square counts as a box with no chips in line.
  const Case kCases[] = {
      {{"N1 N1 N2 N1"}, {1, 0}, "none"},
      {{"N1 N1 N1"}, {0, 0}, "3 chips, weight 3, 0 boxes, shapes 000"},
      {{"N1:WV N1 N1:O1"}, {1, 0}, "3 chips, weight 3, 0 boxes, shapes 000"},
      {{"N1 N1H N1V N1B"}, {0, 0}, "4 chips, weight 13, 0 boxes, shapes 010"},
      {{"N1 N1 N1 N1 N1"}, {2, 0}, "5 chips, weight 5, 0 boxes, shapes 001"},
      {{"N1 0 0", "N1 0 0", "N1 N1 N1"}, {0, 0}, "5 chips, weight 5, 0 boxes, shapes 100"},
      {{"N1 0 0", "N1 0 0", "N1 N1 N1"}, {2, 0}, "3 chips, weight 3, 0 boxes, shapes 000"},
      {{"N1 N1", "N1 N1"}, {0, 0}, "0 chips, weight 3, 1 boxes, shapes 000"},
      {{"N1 N1", "N1 N1", "N1 N1"}, {0, 1}, "3 chips, weight 12, 2 boxes, shapes 000"},
      {{"N0D N0D N0D"}, {1, 0}, "none"},
  };
  for (const Case& each : kCases) {
    const auto found = Analyse(each.rows, each.cell);
    const std::string text = !found ? "none"
                                    : fmt::format("{} chips, weight {}, {} boxes, shapes {}{}{}", found->count,
                                                  found->potential, found->boxCombinationCount, found->itemBlock33Count,
                                                  found->itemBlock41Count, found->itemBlock51Count);
    EXPECT_EQ(text, each.match) << testing::PrintToString(each.rows);
  }
}

TEST_F(SwapTest, ASwapStandsWhicheverChipMakesTheMatch) {
  // The same exchange in both directions, so N1 is once the chip that is moved and once its
  // partner.
  for (const auto& [from, to] : {std::pair<BoardPosition, BoardPosition>{{1, 1}, {1, 0}}, {{1, 0}, {1, 1}}}) {
    Load({"N2 N1 N3", "N1 N4 N1"});
    Swap(from, to);
    ExpectBoard({"E E E", "N2 N4 N3"});
    EXPECT_EQ(std::pair(Main().moveCount, Score()), std::pair(29, 60));
  }
}

TEST_F(SwapTest, ASwapWithoutAMatchIsUndoneAndCostsNothing) {
  const Rows rows = {"N2 N1 N3", "N1 N4 N5"};
  Load(rows);
  Swap({1, 1}, {1, 0});
  ExpectBoard(rows);
  EXPECT_EQ(Main().moveCount, 30);
  EXPECT_EQ(ChipAt({1, 1})->Position(), SlotAt({1, 1})->Position());
  EXPECT_EQ(AppEventManager::m_TempBox.GameUnMatchedMoveBlockCount, 1);
}

TEST_F(SwapTest, WallsJailsAndLocksRefuseASwap) {
  for (const std::string_view obstacle : {"N4:WH", "N4:O1", "N4"}) {
    Load({"N2 N1 N3", fmt::format("N1 {} N1", obstacle)});
    // Without an obstacle this swap makes a match. The third pass has none in its text and locks
    // the lower cell instead.
    SlotAt({1, 0})->IsControlLock = obstacle == "N4";
    Swap({1, 1}, {1, 0});
    EXPECT_EQ(CellAt({1, 1}), "N1") << obstacle;
    EXPECT_EQ(Main().moveCount, 30);
  }
}

TEST_F(SwapTest, AChipThatGoesInMidSwapLeavesTheBoardPlayable) {
  for (const float seconds : {0.05f, 0.3f}) {  // On the way out, and on the way back.
    Load({"N2 N1 N3 N6 N2", "N1 N4 N5 N2 N6"});
    ChipAt({1, 1})->Swap(Side::Bottom);
    game.Wait(seconds);
    // Makes sure that the chip goes while the swap is under way; at any other time the test would
    // prove nothing.
    ASSERT_TRUE(AnimationAssistant::main->Swaping);
    ChipAt({1, 1})->DestroyChip();
    Settle();
    EXPECT_FALSE(AnimationAssistant::main->Swaping);
    EXPECT_EQ(Main().moveCount, 30);
    EXPECT_EQ(ChipAt({1, 0})->Position(), SlotAt({1, 0})->Position());
  }
}

TEST_F(SwapTest, TheTutorialShowsItsSwapUntilTheFirstMove) {
  PacketGameMapData row;
  // Names the two cells to swap by column and row, (1, 1) and (1, 0). The move below starts from
  // the other end.
  row.map_param = "Tutorial:1,1,1,0";
  Load({"N2 N1 N3", "N1 N4 N1"}, row);
  EXPECT_EQ(Board().slotGroup->FindAll("TutorialOutlineEffect").size(), 6u);
  EXPECT_TRUE(game.Sees("TutorialGuideCursor"));
  Swap({1, 0}, {1, 1});
  EXPECT_EQ(AppEventManager::m_TempBox.didAreaTutorialPlay, 1);
  EXPECT_FALSE(Board().slotGroup->Find("TutorialOutlineEffect") || Board().slotGroup->Find("TutorialGuideCursor"));
}

TEST_F(SwapTest, HintsEndWithTheNextBoardEvent) {
  Load({"N1 N2"});
  // Each hint is given the event count at which it begins. EventCounter moves the count on, after
  // which rotation, scale and place have to return to normal.
  ChipAt({0, 0})->LookAtMe(Main().eventCount);
  ChipAt({1, 0})->CloseToYou(Main().eventCount, {-1, 0});
  game.Wait(0.6f);
  EXPECT_TRUE(Main().isLockDrop);
  EXPECT_NE(ChipAt({0, 0})->object()->LocalRotation(), 0);
  Main().EventCounter();
  Settle();
  EXPECT_EQ(ChipAt({0, 0})->object()->LocalRotation(), 0);
  EXPECT_EQ(ChipAt({0, 0})->object()->LocalScale(), Chip::baseScale);
  EXPECT_TRUE(ChipAt({1, 0})->RestsOnHolder());
}

TEST_F(SwapTest, AChameleonTakesAnotherColourAndStaysOne) {
  PacketGameMapData row;
  // Only the first and fifth colours have a weight. The chip is N1 already, so N5 is the single
  // outcome.
  row.drop_block_prob = "1,0,0,0,1,0";
  Load({"N1R"}, row);
  ChipAt({0, 0}).As<SimpleChip>()->DoDynamic();
  game.Wait(2);
  ExpectBoard({"N5R"});
}

}  // namespace
}  // namespace Fizzgrove
