/*
 * Fires special chips and compares the cells left empty, and often the points, with an expected
 * shape. Tests on the full field load it with gravity off, so a hole stays where it was made,
 * while the others load a single row of their own. Crush strikes one cell and Swap drags one
 * special onto another, and a few tests step in while an effect is still running. Many end by
 * checking that no cell, lock or wing count is still held.
 */
#include "board/blocks/BlockInterface.h"
#include "board/combinations/BombMixEffect.h"
#include "board/pieces/PiecesTest.h"
#include "board/specials/Chip2x2.h"
#include "frame/GamePools.h"

namespace Fizzgrove {
namespace {

using SpecialsTest = PiecesTest;
using Shape = bool (*)(BoardPosition);

constexpr BoardPosition kCentre{4, 4};
constexpr BoardPosition kDragged{3, 4};
// Lies five steps from kDragged and four from kCentre, in neither one's row or column, so a line
// or a diamond of radius two around it touches neither.
constexpr BoardPosition kFar{6, 6};

TEST_F(SpecialsTest, EachSpecialCrushesItsShape) {
  const struct {
    std::string code;
    BoardPosition at;
    Shape shape;
  } cases[] = {
      {"N6H", kCentre, [](BoardPosition c) { return c.y == 4; }},
      {"N6V", {8, 0}, [](BoardPosition c) { return c.x == 8; }},
      {"N6B", kCentre, [](BoardPosition c) { return Steps(c, kCentre) <= 2; }},
      {"N6B", {0, 0}, [](BoardPosition c) { return c.x + c.y <= 2; }},
      // Struck by blue, the fifth colour.
      {"N0W", {0, 0}, [](BoardPosition c) { return (c.x + 2 * c.y) % 5 == 4 || c == BoardPosition(0, 0); }},
  };
  for (const auto& [code, at, shape] : cases) {
    SCOPED_TRACE(code);
    LoadField({{at, code}});
    // Colours count from zero here, so 4 is the chip that Field writes as N5. Only the rainbow's
    // shape depends on it: 16 such chips and its own corner, 17 holes for 1020 points.
    Crush(at, 4);
    EXPECT_EQ(Holes(), Where(shape));
    EXPECT_EQ(Score(), kChipPoints * std::ssize(Where(shape)));
    ExpectNothingHeld();
  }
}

TEST_F(SpecialsTest, ARainbowStruckByNoColourTakesTheCommonestAndTheLowerOfEquals) {
  // N2 and N3 both occur twice and N5 once, so the tie is settled in favour of N2.
  Load({"N3 N2 N0W N5 N2 N3"});
  Crush({2, 0});
  ExpectBoard({"N3 E E N5 E N3"});
}

TEST_F(SpecialsTest, ALineCrossesGapsAndCarriesJellyOnFromWhereItMeetsIt) {
  level->target = GoalTarget::Jelly;
  level->ReadGoals("J:30");
  level->listBoardData = {MakeBoard({"N1 0 N2:J N3 N6H N4"})};
  Play();
  Crush({4, 0});
  ExpectBoard({"E 0 E E E E"});
  // Running left from x = 4, the line meets the jelly at x = 2, so that cell and x = 0 beyond the
  // gap are painted, but not x = 3, which it passed earlier.
  EXPECT_EQ(Where([](BoardPosition c) { return SlotAt(c) && SlotAt(c)->IsPaintedJelly; }), (Cells{{0, 0}, {2, 0}}));
}

TEST_F(SpecialsTest, EachPairOfBombsCrushesItsShape) {
  constexpr Shape kCross = [](BoardPosition c) { return c.x == 4 || c.y == 4; };
  constexpr Shape kRows = [](BoardPosition c) { return std::abs(c.y - 4) <= 1; };
  constexpr Shape kColumns = [](BoardPosition c) { return std::abs(c.x - 4) <= 1; };
  // The points can't be computed from the shape as in the single specials: the cross has 17 cells
  // but scores 15 chips, and three rows have 27 but score 25.
  const struct {
    std::string dragged, other;
    int chipsScored;  // An effect that crushes its own cell scores as one chip.
    Shape shape;
  } cases[] = {
      {"N6B", "N6B", 24, [](BoardPosition c) { return std::abs(c.x - 4) <= 2 && std::abs(c.y - 4) <= 2; }},
      {"N6H", "N6H", 15, kCross},
      {"N6V", "N6V", 15, kCross},
      {"N6H", "N6V", 15, kCross},
      {"N6H", "N6B", 25, kRows},
      {"N6B", "N6V", 25, kColumns},
      {"N6V", "N6B", 25, kColumns},
      {"N0W", "N0W", 80, [](BoardPosition) { return true; }},
  };
  for (const auto& [dragged, other, chipsScored, shape] : cases) {
    SCOPED_TRACE(dragged + " onto " + other);
    LoadField({{kDragged, dragged}, {kCentre, other}});
    // The effect is centred where the dragged bomb lands. kDragged is next to that cell and inside
    // every shape listed, so the expected holes need no extra cells.
    Swap(kDragged, kCentre);
    EXPECT_EQ(Holes(), Where(shape));
    EXPECT_EQ(Score(), kChipPoints * chipsScored);
    ExpectNothingHeld();
  }
}

// The far cell holds the only other purple chip, on the only rock candy: rainbows and wings both go there.
TEST_F(SpecialsTest, RainbowsAndWingsCarryTheirPartnerToTheirTarget) {
  constexpr Shape kCell = [](BoardPosition c) { return c == kFar; };
  constexpr Shape kRow = [](BoardPosition c) { return c.y == kFar.y; };
  constexpr Shape kColumn = [](BoardPosition c) { return c.x == kFar.x; };
  constexpr Shape kDiamond = [](BoardPosition c) { return Steps(c, kFar) <= 2; };
  const struct {
    std::string dragged, other;
    int chipsScored;
    // A rainbow paired with a line bomb may end in a row or a column, so both are accepted. A wing
    // keeps its partner's direction and gets one shape.
    std::vector<Shape> oneOf;
  } cases[] = {
      {"N0W", "N6", 2, {kCell}},          {"N0W", "N6B", 12, {kDiamond}}, {"N6H", "N0W", 8, {kRow, kColumn}},
      {"N0W", "N6V", 8, {kRow, kColumn}}, {"N6C", "N6H", 9, {kRow}},      {"N6C", "N6V", 9, {kColumn}},
      {"N6B", "N6C", 14, {kDiamond}},  // The wing and the blast both score the target.
  };
  for (const auto& [dragged, other, chipsScored, oneOf] : cases) {
    SCOPED_TRACE(dragged + " onto " + other);
    // Field writes N1 to N5 only, so purple appears just where these tokens put it.
    LoadField({{kDragged, dragged}, {kCentre, other}, {kFar, "N6:B1"}});
    Swap(kDragged, kCentre);
    std::vector<Cells> expected;
    for (const Shape shape : oneOf) {
      // The swapped pair is used up as well, and lies outside the shapes around kFar, so both
      // cells are added to each candidate.
      expected.push_back(Where([shape](BoardPosition c) { return shape(c) || c == kDragged || c == kCentre; }));
    }
    EXPECT_THAT(expected, testing::Contains(Holes()));
    EXPECT_EQ(Score(), kChipPoints * chipsScored);
    ExpectNothingHeld();
  }
}

TEST_F(SpecialsTest, TwoWingsBecomeThreeAndARainbowMakesWingsOfItsColour) {
  LoadField({{kDragged, "N6C"}, {kCentre, "N6C"}});
  Swap(kDragged, kCentre);
  // Two cells for the swapped wings and three for the targets. Which targets are chosen is left
  // open, so only the number is checked.
  EXPECT_EQ(Holes().size(), 2 + 3);
  EXPECT_EQ(Score(), 3 * kChipPoints);
  ExpectNothingHeld();

  // The two purple corners turn into wings. Each leaves a hole in its own corner, and the two
  // blocks of one hit are the targets, which with the swapped pair makes six holes.
  LoadField({{kDragged, "N6C"}, {kCentre, "N0W"}, {{0, 0}, "N6"}, {{8, 8}, "N6"}, {{1, 7}, "O2.1"}, {{7, 1}, "O2.1"}});
  Swap(kDragged, kCentre);
  EXPECT_EQ(Holes(), (Cells{kDragged, kCentre, {0, 0}, {8, 8}, {1, 7}, {7, 1}}));
  ExpectNothingHeld();
}

TEST_F(SpecialsTest, ARainbowLeavesAnItemThatHasTakenAMarkedChipsPlace) {
  LoadField({{{4, 4}, "N0W"}, {{5, 4}, "N6B"}, {{0, 0}, "N6"}, {{8, 8}, "N6"}});
  BeginSwap({4, 4}, {5, 4});
  game.Until([] { return Main().isLockDrop; }, "the rainbow");
  // Either corner may be reached first, so the item goes to one that still reads N6 while the
  // rainbow is at work.
  const BoardPosition waiting = CellAt({0, 0}) == "N6" ? BoardPosition(0, 0) : BoardPosition(8, 8);
  Board().AddPowerup(waiting.x, waiting.y, Powerup::BringDownObject);
  Settle();
  EXPECT_EQ(CellAt(waiting), "N0D");
}

TEST_F(SpecialsTest, ACombinationIsNotMatchedAwayByChipsOfItsColour) {
  // The dragged chip lands between two purple ones, which would make a column of three. The hole
  // at (8, 4), four cells to the side, shows that the pair's own effect ran.
  LoadField({{kDragged, "N6H"}, {kCentre, "N1B"}, {{4, 5}, "N6"}, {{4, 3}, "N6"}});
  Swap(kDragged, kCentre);
  EXPECT_EQ(CellAt({8, 4}), "E");
  ExpectNothingHeld();
}

TEST_F(SpecialsTest, AWingPrefersGoalColoursThenObstaclesThenTheWayOfAnItem) {
  // Rows count from the bottom, so in the last case the wing goes under the lower of two stacked
  // items: the cell beneath (7, 3) holds an item itself, and (7, 1) is the first that clears the
  // way.
  const struct {
    std::string goals;
    Tokens tokens;
    BoardPosition target;
  } cases[] = {
      {"N6:9", {{kFar, "N6"}, {{1, 1}, "O2.1"}}, kFar},
      {"", {{{1, 1}, "O2.1"}, {{7, 3}, "N0D"}}, {1, 1}},
      {"", {{{7, 3}, "N0D"}, {{7, 2}, "N0D"}}, {7, 1}},
  };
  for (const auto& [goals, tokens, target] : cases) {
    level->ReadGoals(goals);
    LoadField(tokens);
    Board().AddPowerup(kCentre.x, kCentre.y, Powerup::Chip2x2);
    Settle();
    Crush(kCentre);
    EXPECT_EQ(Holes(), (Cells{kCentre, target}));
    ExpectNothingHeld();
  }
}

TEST_F(SpecialsTest, WingsShareABlockOfSeveralHitsButNoOtherCell) {
  Load({"O2.3 N1"});
  // Each call claims the cell it returns. Three calls use up the three hits of the block, the
  // fourth gets the plain chip, and the fifth finds nothing and returns null.
  for (int wing = 0; wing < 3; ++wing) EXPECT_EQ(Chip2x2::TargetSlot(false), SlotAt({0, 0}));
  EXPECT_EQ(Chip2x2::TargetSlot(false), SlotAt({1, 0}));
  EXPECT_FALSE(Chip2x2::TargetSlot(false));
}

TEST_F(SpecialsTest, WingsWithNothingToHitAndChipsThatNeverFireHoldNothing) {
  // After the swap the two-cell board has no third cell to aim at, so the effect must finish
  // without a target.
  for (const std::string partner : {"N2C", "N2H", "N2B"}) {
    Load({"N1C " + partner});
    Swap({0, 0}, {1, 0});
    ExpectBoard({"E E"});
    ExpectNothingHeld();
  }
  Load({"O2.2 N1C"});
  // Hiding the chip takes it away without firing it, so the block keeps both hits and is not left
  // marked as a target.
  ChipAt({1, 0})->HideChip();
  EXPECT_EQ(SlotAt({0, 0})->block->targetLevel, 2);
  ExpectNothingHeld();
}

TEST_F(SpecialsTest, AWingWhoseCellLeavesTheBoardPicksAnother) {
  Load({"O2.1 N1C N2"});
  ChipAt({1, 0})->DestroyChip();
  // By now the wing has chosen the block, its preferred target. Destroying that slot's object in
  // mid-flight leaves the chip at x = 2 as the only other cell to hit.
  game.Wait(0.5f);
  Destroy(SlotAt({0, 0})->object());
  Settle();
  EXPECT_EQ(CellAt({2, 0}), "E");
  ExpectNothingHeld();
}

TEST_F(SpecialsTest, OverlappingCombinationsEachReleaseTheirOwnCells) {
  LoadField({{{1, 1}, "E"}, {{0, 1}, "E"}, {{7, 7}, "E"}, {{8, 7}, "E"}});
  const auto mix = [](BoardPosition cell, BoardPosition from) {
    BombMixEffect::Mix(ChipType::SimpleBomb, ChipType::SimpleBomb, SlotAt(cell)->slotForChip, SlotAt(from)->slotForChip,
                       0, 0);
  };
  mix({1, 1}, {0, 1});
  game.Wait(0.5f);
  mix({7, 7}, {8, 7});
  // The first mix is now 1.2 seconds old and the second 0.7, so the first has let go of its cell
  // while the second still holds its own. A shared release would fail one of the two checks.
  game.Wait(0.7f);
  EXPECT_FALSE(SlotAt({1, 1})->isPausingGravity);
  EXPECT_TRUE(SlotAt({7, 7})->isPausingGravity);
  Settle();
  ExpectNothingHeld();
}

TEST_F(SpecialsTest, ASpecialCrushedWhileItIsBeingMadeLeavesNothingInThePool) {
  Load({"N1"});
  // The chip is destroyed in the same statement that creates it, before the game can take another
  // step.
  Board().AddPowerup(0, 0, Powerup::SimpleBomb)->DestroyChip();
  Settle();
  EXPECT_THAT(GamePools::PoolGameBlocks()->Spawned(), testing::IsEmpty());
}

}  // namespace

}  // namespace Fizzgrove
