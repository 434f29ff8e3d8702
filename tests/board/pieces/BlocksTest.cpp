/*
 * Exercises the blocks that sit on slots: what hurts them, what they do when a turn ends, and what
 * they count towards goals. Boards come from level text, or from Place for kinds that no text
 * describes, and are driven by Crush, BlockCrush, boosters and PassTurn. A block that stays in
 * place closes its cell to gravity, so several tests also check that the cell opens once the block
 * has gone.
 */
#include "board/ContentAssistant.h"
#include "board/blocks/RockCandy.h"
#include "board/blocks/containers/CandyFactory.h"
#include "board/blocks/containers/FruitsBox.h"
#include "board/blocks/containers/Pocket.h"
#include "board/blocks/creatures/GreenSlimeParent.h"
#include "board/blocks/creatures/PastryBag.h"
#include "board/blocks/creatures/RescueFriend.h"
#include "board/blocks/threads/ConnectionObj.h"
#include "board/blocks/threads/Ribbon.h"
#include "board/pieces/PiecesTest.h"
#include "play/input/ControlAssistant.h"
#include "support/Bot.h"

namespace Fizzgrove {
namespace {

class BlocksTest : public PiecesTest {
 protected:
  template <class T>
  static Ref<T> At(BoardPosition cell) {
    return SlotAt(cell)->block.As<T>();
  }

  // For the blocks that no level text can place.
  template <class T>
  static Ref<T> Place(std::string_view key, BoardPosition cell) {
    const auto block = ContentAssistant::main->GetItem(key, SlotAt(cell)->object())->Get<T>();
    // Slot and block have to know each other before Initialize runs. The cast reaches the base's
    // Initialize without arguments, which a class with an Initialize of its own, such as Ribbon,
    // hides.
    block->slot = SlotAt(cell);
    SlotAt(cell)->SetBlock(block);
    static_cast<BlockInterface&>(*block).Initialize();
    return block;
  }

  // Counts the cells whose text contains part. Jails are therefore asked for as :O1, since O1
  // alone would also match O10 and O12.
  static int Count(std::string_view part) {
    return static_cast<int>(
        Where([part](BoardPosition cell) { return CellAt(cell).find(part) != std::string::npos; }).size());
  }
};

constexpr int kGoalPoints = 4000;

TEST_F(BlocksTest, EachGoalBlockGoesAfterItsHitsAndCountsOnce) {
  const struct {
    std::string code, goal;
    std::vector<std::string> afterEachHit;
  } cases[] = {
      {"O2.3", "O2", {"O2.2", "O2.1", "E"}},
      {"O11.3.H2", "O11", {"O11.3.H1", "E"}},
      {"O4", "O4", {"E"}},
      {"O7", "O7", {"E"}},
      {"O8.H2.C1", "O8", {"O8.H1.C1", "E"}},
      {"O8.G1.T1", "O8.1", {"E"}},
      {"O8.S1.T1", "O8.2", {"E"}},
      {"O8.B1.T1", "O8.3", {"E"}},
      {"E:B2", "B", {"E", "E"}},
  };
  for (const auto& [code, goal, afterEachHit] : cases) {
    SCOPED_TRACE(code);
    level->ReadGoals(goal + ":5");
    Load({code});
    for (const std::string& expected : afterEachHit) {
      EXPECT_EQ(Score(), 0);
      Crush({0, 0}, 2);
      EXPECT_EQ(CellAt({0, 0}), expected);
    }
    // One hit more than needed: the goal must still have fallen only from 5 to 4, and the points
    // must be given once.
    Crush({0, 0}, 2);
    EXPECT_EQ(GoalLeft(MapDataCollectBlock::GetCollectBlockTypeFromString(goal)), 4);
    EXPECT_EQ(Score(), kGoalPoints);
    EXPECT_TRUE(SlotAt({0, 0})->gravity);
    ExpectNothingHeld();
  }
}

TEST_F(BlocksTest, ABlockTakesOneHitAnEventAndADrinkOnlyThoseOfItsColour) {
  Load({"O2.3 O11.2.H3 O11.2.H3"});
  // One event covers all the calls, so two hits cost the first block a single level. The drink at
  // 1 ignores color, whether 4 or 1, while the one at 2 yields to subId 1.
  Main().EventCounter();
  for (const int color : {4, 1}) {
    Board().BlockCrush(0, 0, false, color);
    Board().BlockCrush(1, 0, false, color);
  }
  Board().BlockCrush(2, 0, false, 4, /*subId=*/1);
  ExpectBoard({"O2.2 O11.2.H3 O11.2.H2"});
}

TEST_F(BlocksTest, AJailBreaksWithItsChipsMatchAndLetsTheChipFall) {
  level->ReadGoals("O1:2");
  Load({"N1:O1 N1:DDL N2 N1", "E     0      0  0"});
  // The jail holds its chip above an empty cell, and the drop lock keeps the neighbour from
  // sliding into that cell, so the row is still there to be matched.
  ExpectBoard({"N1:O1 N1 N2 N1", "E 0 0 0"});
  Swap({3, 1}, {2, 1});
  EXPECT_EQ(GoalLeft(CollectBlockType::ChocolateJail), 1);
  ExpectBoard({"E E E N2", "N1 0 0 0"});
}

TEST_F(BlocksTest, BuriedBombsCrushTheirShapeAndBuriedMovesAreAdded) {
  LoadField({{{1, 0}, "O8.H1.B1"}, {{7, 4}, "O8.H1.B3"}, {{4, 8}, "O8.H1.B2"}});
  const int moves = Main().moveCount;
  for (const BoardPosition cell : Cells{{1, 0}, {7, 4}, {4, 8}}) Crush(cell);
  // The first bomb clears the 8 cells within two steps of the bottom edge cell, the second its
  // column of 9. Without the two blocks themselves that leaves 7 and 8 chips to score.
  EXPECT_EQ(Holes(), Where([](BoardPosition c) {
              return Steps(c, {1, 0}) <= 2 || c.x == 7 || c == BoardPosition(4, 8);
            }));
  EXPECT_EQ(Score(), (7 + 8) * kChipPoints);
  EXPECT_EQ(Main().moveCount, moves + 5);
}

TEST_F(BlocksTest, ChocolatesThatShareANumberReleaseTheNextOnlyOnce) {
  level->ReadGoals("O13:9");
  Load({"O13.1:1 O13.2:1 O13.3:2 O13.4:3 O13.5:40"});
  const auto released = [] { return Where([](BoardPosition c) { return static_cast<bool>(ChipAt(c)); }); };
  EXPECT_EQ(released(), (Cells{{0, 0}, {1, 0}}));
  Crush({0, 0});
  // Kept to show that popping the other number 1 does not release this chip a second time.
  const Ref<Chip> second = ChipAt({2, 0});
  Crush({1, 0});
  EXPECT_EQ(released(), (Cells{{2, 0}}));
  EXPECT_EQ(ChipAt({2, 0}), second);
  EXPECT_EQ(GoalLeft(CollectBlockType::NumberChocolate), 7);

  // One that is merged into a special carries the chain on as well.
  second->CombineBomb(1, 0);
  Settle();
  EXPECT_EQ(released(), (Cells{{3, 0}}));
  EXPECT_EQ(Board().listNumberChocolate.size(), 1);
}

TEST_F(BlocksTest, CartonsRaiseTheMilkToTheExitAndThenCrackersCome) {
  level->target = GoalTarget::CollectCracker;
  // The 50 N6 are out of reach here, so the level does not end with the last cracker.
  level->ReadGoals("N0O:2,N6:50");
  Load({"N1:G:BDS 0", "N2:BDE:DDL 0", "O2.3     O10", "O2.3     O10"});
  Crush({1, 0});
  EXPECT_FALSE(Main().canMakeOreoCracker);
  Crush({1, 0});
  EXPECT_EQ(Count("O10"), 0);
  EXPECT_THAT(Board().listCowBell, testing::IsEmpty());
  Crush({0, 3});
  EXPECT_EQ(CellAt({0, 3}), "N0O");
  Crush({0, 2});
  EXPECT_EQ(GoalLeft(CollectBlockType::OreoCracker), 0);
}

TEST_F(BlocksTest, AFullFactoryTurnsThreeChipsAndTheHammerSix) {
  // Each chip has gaps around it, so the N6 that are made cannot line up. Ten chips may be turned,
  // enough for the 3 of a full factory and the 6 of the hammer. The marked chip beside the factory
  // and the jailed one must stay.
  const Rows apart{"O3.6 N1:SAFE 0 N1 0 N2 0 N3 0", "0 0 0 0 0 0 0 0 0", "N1 0 N2 0 N3 0 N4 0 N5", "0 0 0 0 0 0 0 0 0",
                   "N1 0 N2 0 N3:O1 0 0 0 0"};
  Load(apart);
  for (int fill = 0; fill < 2; ++fill) Crush({0, 4});
  PassTurn();
  EXPECT_EQ(Count("N6"), 0);
  for (int fill = 0; fill < 2; ++fill) Crush({0, 4});
  PassTurn();
  EXPECT_EQ(Count("N6"), 3);

  At<CandyFactory>({0, 4})->SpewCandyByBooster(BoosterType::Hammer);
  PassTurn();
  EXPECT_EQ(Count("N6"), 9);
  EXPECT_EQ(CellAt({1, 4}), "N1");
  EXPECT_EQ(CellAt({4, 0}), "N3:O1");
  EXPECT_EQ(At<CandyFactory>({0, 4})->needCreateCandyCount, 3);
}

// The hammer's blow is the last fill as well, so the factory throws twice over at once. Input must wait for the last
// drop, or a swipe meets chips that change under it.
TEST_F(BlocksTest, AFactoryThatTheHammerFillsTakesInputOnlyAfterBothThrows) {
  Load({"O3.6 N1:SAFE 0 N1 0 N2 0 N3 0", "0 0 0 0 0 0 0 0 0", "N1 0 N2 0 N3 0 N4 0 N5", "0 0 0 0 0 0 0 0 0",
        "N1 0 N2 0 N3:O1 0 0 0 0"});
  const Ref<CandyFactory> factory = At<CandyFactory>({0, 4});
  for (int fill = 0; fill < 3; ++fill) Crush({0, 4});
  factory->SpewCandyByBooster(BoosterType::Hammer);
  // Starts and ends the turn without waiting for the board, which the next lines have to watch.
  // Input must first be seen to close, or the second wait would be over at once.
  Main().TurnStart();
  Main().TurnEnd();
  game.Until([] { return !ControlAssistant::AcceptsInput(); }, "the turn to begin");
  game.Until([] { return ControlAssistant::AcceptsInput(); }, "the board to take input");
  EXPECT_EQ(Main().SpewingCandyFactoryCount, 0);
  EXPECT_TRUE(factory->completeBombCandyFactory);
  // Taken at the moment input opens; a drop that landed later would change the count after Settle.
  const int turned = Count("N6");
  Settle();
  EXPECT_EQ(Count("N6"), turned);
  EXPECT_EQ(factory->needCreateCandyCount, 3);
}

TEST_F(BlocksTest, AButtonUnpicksAllItsThreadsAndTakesButtonsThatHaveNoOther) {
  Load({"E:YARN-3 0      0", "E:YARN   0      E:YARN-1", "E:YARN-2 E:YARN E:YARN-1"});
  Crush({1, 0});
  Crush({0, 0});
  // All six pieces are left: the hit on a thread does nothing, and the button marked 2 needs a
  // second hit.
  EXPECT_EQ(Count("Yarn"), 6);
  Crush({0, 0});
  // The top button goes without being hit, although it was marked 3, because its only thread is
  // gone. The bottom right one has another thread upwards and stays.
  ExpectBoard({"E 0 0", "E 0 Yarn", "E E Yarn"});

  Load({"E:YARN-1 E:YARN E:YARN-1"});
  Board().BlockCrush(0, 0, false);
  // Follows without a Settle in between, so both buttons work on the same thread at once.
  Crush({2, 0});
  ExpectBoard({"E E E"});
}

TEST_F(BlocksTest, ARibbonRollsUpOnceItsLastKnotIsCut) {
  Load({"E E E E"});
  Ref<Ribbon> previous;
  for (int x = 0; const std::string shape : {"SR", "H", "H", "SL"}) {
    const auto piece = Place<Ribbon>("Ribbon", {x++, 0});
    piece->Initialize(shape);
    piece->prevRibbon = previous;
    if (previous) previous->nextRibbon = piece;
    previous = piece;
  }
  // Two knots on the second piece and one on the last need three cuts. The hit on the first piece
  // cuts none, so after 0, 3 and 1 one knot still holds the ribbon.
  At<Ribbon>({1, 0})->CreateKnot(2, "H");
  At<Ribbon>({3, 0})->CreateKnot(1, "SL");
  for (const int x : {0, 3, 1}) Crush({x, 0});
  EXPECT_EQ(Count("Ribbon"), 4);
  Crush({1, 0});
  ExpectBoard({"E E E E"});
}

TEST_F(BlocksTest, CollectedBlocksCountOnceAndOpenTheirCells) {
  level->ReadGoals("O5:3,N0P:3");
  Load({"O5:B2 O12 E E"});
  EXPECT_FALSE(SlotAt({0, 0})->IsExistRockCandy());
  for (int call = 0; call < 2; ++call) At<RescueFriend>({0, 0})->Rescue();
  At<Pocket>({1, 0})->GoalIn(Side::Right);
  Place<ConnectionObj>("ConnectionObj", {2, 0})->Rescue();
  Place<FruitsBox>("FruitsBox", {3, 0})->RemoveBlock();
  Settle();
  ExpectBoard({"E O12 E E"});
  EXPECT_EQ(GoalLeft(CollectBlockType::RescueFriend), 2);
  EXPECT_EQ(GoalLeft(CollectBlockType::PocketCandy), 2);
  // The pocket keeps its place after giving its candy, so its cell alone stays closed.
  EXPECT_EQ(Where([](BoardPosition c) { return SlotAt(c) && !SlotAt(c)->gravity; }), (Cells{{1, 0}}));
}

TEST_F(BlocksTest, ALineDrawnFromAFruitsBoxTakesBoxesAndChipsOfOneColour) {
  LoadField({{{1, 1}, "N6"}, {{2, 1}, "N6"}});
  for (const int x : {0, 3}) {
    ChipAt({x, 0})->HideChip();
    Place<FruitsBox>("FruitsBox", {x, 0});
  }
  game.Step();
  const auto draw = [&](std::initializer_list<BoardPosition> cells) {
    for (const BoardPosition cell : cells) {
      // The pointer is placed before it is pressed, so the line starts on the first cell, and a
      // frame passes for each cell that it visits.
      Input::PostPointerMove(Camera::Main()->WorldToScreen(SlotAt(cell)->Position()));
      if (!Input::PointerHeld()) Input::PostKey(Key::Pointer, true);
      game.Step();
    }
    Input::PostKey(Key::Pointer, false);
    game.Step();
    Settle();
  };
  const int moves = Main().moveCount;

  // Going back to the start and jumping to a far cell leaves no line that counts, so nothing is
  // removed and no move is spent.
  draw({{0, 0}, {1, 1}, {0, 0}, {4, 4}});
  EXPECT_EQ(Holes(), Cells());
  EXPECT_EQ(Main().moveCount, moves);

  draw({{0, 0}, {1, 1}, {2, 1}, {3, 0}, {4, 0}, {5, 0}});
  EXPECT_EQ(Holes(), (Cells{{0, 0}, {1, 1}, {2, 1}, {3, 0}, {4, 0}}));
  EXPECT_EQ(Main().moveCount, moves - 1);
}

TEST_F(BlocksTest, SlimeCreepsEachTurnUnlessItWasHurt) {
  Load({"O9 N1 N2 N3 N4 N5"});
  const int atStart = Count("GreenSlimeChild");
  const auto grown = [&] { return Count("GreenSlimeChild") - atStart; };
  PassTurn();
  PassTurn();
  EXPECT_EQ(grown(), 2);

  // The hit takes one child away, 2 to 1, uncovers the chip below and also stops the growth of
  // that turn.
  Crush({1, 0});
  EXPECT_EQ(CellAt({1, 0}), "N1");
  PassTurn();
  EXPECT_EQ(grown(), 1);
  Crush({0, 0});
  PassTurn();
  EXPECT_EQ(grown(), 1);
  PassTurn();
  EXPECT_EQ(grown(), 2);

  At<GreenSlimeParent>({0, 0})->CrushByBooster(BoosterType::Hammer);
  PassTurn();
  EXPECT_EQ(grown(), 2);
  ExpectNothingHeld();
}

TEST_F(BlocksTest, APastryBagJailsAChipEveryOtherTurnUnlessItWasHurt) {
  Load({"O6:O6.1.1 N1 N2 N3 N4:G"});
  const Ref<PastryBag> bag = At<PastryBag>({0, 0});
  // Sets the phase, so that jails fall due in turns 1 and 3, counted from zero. The hit in turn 2
  // puts the second one off to turn 4, and after the hammer in turn 5 none follows.
  bag->currentTurnCount = 0;
  std::vector<int> jails;
  for (int turn = 0; turn < 7; ++turn) {
    if (turn == 2) Crush({0, 0});
    if (turn == 5) bag->CrushByBooster(BoosterType::Hammer);
    PassTurn();
    jails.push_back(Count(":O1"));
  }
  EXPECT_THAT(jails, testing::ElementsAre(0, 1, 1, 1, 2, 2, 2));
  EXPECT_EQ(CellAt({4, 0}), "N4");
  EXPECT_FALSE(bag->EnableBoosterHammer());
}

TEST_F(BlocksTest, CrowsTradePlacesAndAMagicalOneEatsASpecialInstead) {
  Load({"O4 N1 O4 0 O7 N2H O7"});
  ExpectBoard({"O4 N1 O4 0 O7 N2H O7"});
  PassTurn();
  // Only one of the two crows finds N1 to trade with, and the other stays. On the far side of the
  // gap the special is eaten, without points, and neither O7 moves.
  ExpectBoard({"N1 O4 O4 0 O7 E O7"});
  EXPECT_TRUE(SlotAt({0, 0})->gravity);
  EXPECT_FALSE(SlotAt({1, 0})->gravity);
  EXPECT_EQ(Score(), 0);
}

// Pieces interleave frame by frame, and what one of them fails to give back stops the level.
TEST_F(BlocksTest, CrowdedBoardsComeToRestAfterEveryMove) {
  const std::vector<std::string> pieces = Strings::Words(
      "N1H N2V N3B N4C N0W N2H N3V N4B N1C N0W N1B N2C N0D N0O N0R R:O1 N2H:O1 N0W:O1 R:B2 O2.3 O3.1 O4 O7 O6:O6.1.1 "
      "O9 O10 "
      "O12 O8.H1.B1 O8.H2.B3 O8.H1.B2 O8.H1.C1 O11.2.H2 O13.1:1 O13.2:2 E:YARN-1");
  shufflesDeadBoards = true;
  Bot bot(game);
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE(round);
    Tokens tokens;
    for (const BoardPosition cell : kAllCells) {
      if (cell.y == kBoardSide - 1)
        tokens[cell] = "R:G";
      else if (Random::Bot().Range(0, 3) == 0)
        tokens[cell] = Random::Bot().Pick(pieces);
    }
    level->moveCount = 6;
    Load(Field(tokens));
    while (bot.WaitForTurn()) {
      bot.PlayMove();
      Settle();
      ASSERT_EQ(Where([](BoardPosition c) { return SlotAt(c)->isPausingGravity; }), Cells());
      // Selects the cells that break the rule: a cell is closed to gravity exactly while it holds
      // a block.
      ASSERT_EQ(Where([](BoardPosition c) { return SlotAt(c)->gravity == static_cast<bool>(SlotAt(c)->block); }),
                Cells());
      ASSERT_EQ(Where([](BoardPosition c) { return ChipAt(c) && (ChipAt(c)->destroing || !ChipAt(c)->canMove); }),
                Cells());
    }
  }
}

}  // namespace

}  // namespace Fizzgrove
