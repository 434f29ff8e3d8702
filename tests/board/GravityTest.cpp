/*
 * Lets chips fall, slide, refill and teleport, and checks where they come to rest. A test loads
 * rows of cell text, some with a drop list from Drops, takes chips away with HideChip or Crush,
 * and compares the board after Settle. A drop list names the generator's cell by column and row
 * and is used from left to right, so the first entry of a refill ends up lowest.
 */
#include "board/BusyHold.h"
#include "board/cells/SlotTeleport.h"
#include "support/BoardTest.h"

namespace Fizzgrove {
namespace {

class GravityTest : public BoardTest {
 protected:
  static PacketGameMapData Drops(std::string text) {
    PacketGameMapData row;
    row.drop = std::move(text);
    return row;
  }
};

// Far longer than any effect takes, the log tells which counter keeps the board busy and who raised it.
TEST_F(GravityTest, ABoardThatNeverComesToRestIsLoggedWithWhatHoldsIt) {
  constexpr std::string_view kStuck = "has not come to rest";
  Load({"N1 N2"});
  {
    // Raises animate for as long as the scope lasts. The report comes between 40 and 50 seconds,
    // and leaving the scope lets the Settle below finish.
    const BusyHold forgotten(&GameMain::animate, "a hold that is never let go");
    game.Wait(40);
    EXPECT_FALSE(Logged(kStuck));
    game.Wait(10);
    EXPECT_TRUE(Logged("animate 1, animate held by a hold that is never let go for 45"));
  }
  Settle();

  // A chip that counts as falling but never moves.
  const Ref<Chip> chip = ChipAt({1, 0});
  chip->canMove = false;
  chip->BeginFall();
  game.Wait(50);
  EXPECT_TRUE(Logged(fmt::format("gravity 1: {} on (1, 0)", chip->object()->name)));
}

// A board at rest takes no swipe while a flag such as the booster's pause is raised, and is told the same way.
TEST_F(GravityTest, ABoardAtRestThatAFlagKeepsFromInputIsLoggedWithTheFlag) {
  Load({"N1 N2"});
  Main().PauseControl = true;
  game.Wait(50);
  EXPECT_TRUE(Logged("has not come to rest for 45 s: PauseControl"));
}

TEST_F(GravityTest, ChipsComeToRestWhereTheBoardLetsThem) {
  // Each case has a name, the cells as loaded and the cells at rest. In the fourth, N1 could slide
  // into the bottom right cell, but N2 stands above that cell in its own column and gets it.
  // Walls, directions and drop locks do not appear in the expected text.
  const std::tuple<const char*, Rows, Rows> kCases[] = {
      {"straight down", {"N1", "N2", "E", "E"}, {"E", "E", "N1", "N2"}},
      {"round a block", {"N1 0", "O2.1 E"}, {"E 0", "O2.1 N1"}},
      {"a drop lock stops the slide", {"N1:DDL 0", "O2.1 E"}, {"N1 0", "O2.1 E"}},
      {"a cell waits for its own column", {"0 N2", "N1 E", "O2.1 E"}, {"0 E", "N1 E", "O2.1 N2"}},
      {"a wall", {"N1", "E:WH"}, {"N1", "E"}},
      {"a wall's corner", {"N1 E", "O2.1:WV E"}, {"N1 E", "O2.1 E"}},
      {"sideways, then up", {"0 0 E:DU", "N1:DR N2:DR E:DU"}, {"0 0 N2", "E E N1"}},
      {"to the left", {"E:DL E:DL N1:DL"}, {"N1 E E"}},
      {"through an upright tunnel", {"N1", "E:TN2", "E"}, {"E", "E", "N1"}},
      {"not into a level one", {"N1 N2", "E:TN1 O2.1"}, {"N1 N2", "E O2.1"}},
      {"not out of a jail", {"N1:O1", "E"}, {"N1:O1", "E"}},
  };
  for (const auto& [name, before, after] : kCases) {
    SCOPED_TRACE(name);
    Load(before);
    ExpectBoard(after);
  }
}

TEST_F(GravityTest, ARefillFallsAsAClosedColumnAndFollowsItsList) {
  Load({"N4:G", "N5", "N6", "N5", "N6"}, Drops("04=N1:N2H:N3:N1:N2:0:0"));
  for (int y = 0; y < 5; ++y) ChipAt({0, y})->HideChip();
  game.Until([] { return ChipAt({0, 1}) && ChipAt({0, 2}) && ChipAt({0, 3}); }, "three falling chips");
  // Caught in mid-air, neighbours must be about one cell apart, so the refill falls without gaps.
  EXPECT_NEAR(ChipAt({0, 3})->Position().y - ChipAt({0, 2})->Position().y, BoardManager::slotoffset, 20);
  Settle();
  ExpectBoard({"N2", "N1", "N3", "N2H", "N1"});
  EXPECT_EQ(ChipAt({0, 0})->Position(), SlotAt({0, 0})->Position());
}

TEST_F(GravityTest, AnEmptiedColumnWaitsForItsGenerator) {
  Load({"N1 N4:G", "N2 N5", "N3 N4"}, Drops("12=N6:N5:N6:0:0:0:0"));
  for (int y = 0; y < 3; ++y) ChipAt({1, y})->HideChip();
  Settle();
  // N1 and N2 could slide into the emptied column, but they have to stay because the generator
  // supplies it.
  ExpectBoard({"N1 N6", "N2 N5", "N3 N6"});
}

TEST_F(GravityTest, AWeightedGeneratorDrawsByWeight) {
  Load({"E:GS"}, Drops("GS|00=N2-3:N5-1"));
  std::map<std::string, int> made;
  for (int i = 0; i < 400; ++i) {
    ++made[CellAt({0, 0})];
    ChipAt({0, 0})->HideChip();
    game.Step();
  }
  // Weights 3 and 1 give N2 three draws in four, 300 of 400. The total shows that the cell was
  // full again after each frame and that nothing else was made.
  EXPECT_NEAR(made["N2"], 300, 40);
  EXPECT_EQ(made["N2"] + made["N5"], 400);
}

TEST_F(GravityTest, APausedCellNeitherTakesNorPassesOnChips) {
  Load({"N1 0 N3", "N2 0 N4"});
  SlotAt({0, 0})->PauseGravity(1);
  SlotAt({2, 1})->PauseGravity();
  ChipAt({0, 0})->HideChip();
  ChipAt({2, 0})->HideChip();
  game.Wait(0.5f);
  // The first pause would end at 1 s. Renewed at 0.5 s for 2 s, it lasts until 2.5 s, so at 2.3 s
  // N1 still hangs above. The pause without a length holds until ResumeGravity.
  SlotAt({0, 0})->PauseGravity(2);
  game.Wait(1.8f);
  ExpectBoard({"N1 0 N3", "E 0 E"});
  Settle();
  ExpectBoard({"E 0 N3", "N1 0 E"});
  SlotAt({2, 1})->ResumeGravity();
  Settle();
  EXPECT_EQ(CellAt({2, 0}), "N3");
}

TEST_F(GravityTest, ATeleportCarriesChipsWhileItsExitIsFree) {
  level->listBoardData = {MakeBoard({"N3 0 0", "N2 0 E", "N1 0 E"})};
  level->listBoardData[0]->teleport(0, 0) = SlotTeleport::ConvertPositionToID({2, 1});
  Play();
  Settle();
  // N1 goes through and falls to the bottom, N2 follows and rests at the exit, and N3 has to stay
  // behind.
  ExpectBoard({"E 0 0", "E 0 N2", "N3 0 N1"});
  EXPECT_EQ(ChipAt({2, 1})->object()->LocalScale(), Chip::baseScale);
}

TEST_F(GravityTest, ObjectsAreBroughtDownAFewAtATimeAndCannotBeCrushed) {
  level->target = GoalTarget::BringDown;
  level->keepShowBringDownObjectCount = 1;
  level->ReadGoals("N0D:3");
  Load({"E:G:BDS", "E", "N1:BDE"}, Drops("02=N2:N3:N4:0:0:0:0"));
  ExpectBoard({"N2", "N0D", "N1"});
  Crush({0, 1});
  ExpectBoard({"N2", "N0D", "N1"});

  // N1 makes way, the object leaves at the exit, and only then does the next one enter, behind N2
  // and N3.
  Crush({0, 0});
  EXPECT_EQ(GoalLeft(CollectBlockType::BringDown), 2);
  ExpectBoard({"N0D", "N3", "N2"});
}

}  // namespace
}  // namespace Fizzgrove
