/*
 * Builds boards from level text and checks what the running game makes of them, from single
 * templates to the change from one board to the next. Apart from the template check, the tests
 * prepare the fixture's level, call Load, Begin or Play, and read slots, chips and goals back. The
 * goal mode and goals are set before that call, because the board is built during it. Rows are
 * written from the top down while cells count from the bottom left, so the last row is y 0.
 */
#include "board/spawn/SpawnStringBlock.h"
#include "board/spawn/SpawnStringEffect.h"
#include "board/spawn/SpawnStringGamePlaying.h"
#include "frame/GamePools.h"
#include "play/hud/CPanelGameUI.h"
#include "support/BoardTest.h"

namespace Fizzgrove {
namespace {

using ConstructionTest = BoardTest;

template <typename Table>
void ExpectATemplateForEveryName() {
  for (auto type = typename Table::Type(); type != Table::Type::Max; type = type + 1) {
    const std::string_view name = Table::Get(type);
    EXPECT_TRUE(name.empty() || Layouts::HasTemplate(name)) << name;
  }
}

TEST_F(ConstructionTest, EveryPoolNameHasATemplate) {
  ExpectATemplateForEveryName<SpawnStringBlock>();
  ExpectATemplateForEveryName<SpawnStringEffect>();
  ExpectATemplateForEveryName<SpawnStringGamePlaying>();
}

TEST_F(ConstructionTest, EveryBlockCodeBuildsItsBlock) {
  MapBoardData& board = *level->CurrentMapBoardData();
  std::vector<IBlockType> types;
  for (auto type = IBlockType::None; type <= IBlockType::NumberChocolate_6; type = type + 1) {
    if (MapData::GetBlockJsonFormat(type).empty() || type == IBlockType::NumberChocolate) continue;
    // The size of types is the next free cell, so a skipped code leaves no gap and types[i] stands
    // in kAllCells[i]. The cells must be filled before Begin, which builds from them.
    board.blocks[kAllCells[types.size()]] = type;
    types.push_back(type);
  }
  Begin();
  for (size_t i = 0; i < types.size(); ++i) EXPECT_EQ(ToString(BlockAt(kAllCells[i])), ToString(types[i]));
  EXPECT_EQ(Board().listCrowBlock.size(), 2u);
  EXPECT_EQ(Board().listCandyFactory.size(), 6u);
  EXPECT_EQ(Board().remainRescueFriendInBoard, 1);
}

// Where the middle of the columns in use lands, in cells from the HUD's anchor. An odd difference between the empty
// columns on the two sides moves the board half a cell towards the emptier side, which centres one spare column on
// either side and never moves a board further from the middle; an even difference leaves it as laid out.
TEST_F(ConstructionTest, ABoardIsMovedHalfACellTowardsItsEmptierSide) {
  // With three empty columns on the left and none on the right, columns 3 to 8 have their middle
  // at 5.5. The half cell brings it to 5, one off the board's own middle at 4. With two, columns 2
  // to 8 already centre on 5 and stay.
  const std::pair<const char*, float> boards[] = {
      {"0 E E E E E E E E", 0},  {"E E E E E E E E 0", 0}, {"0 E E E E E E E 0", 0},
      {"E E E E E E E E E", 0},  {"0 0 E E E E E E 0", 0}, {"0 0 E E E E E E E", 1},
      {"E E E E E E E 0 0", -1}, {"0 0 0 E E E E E E", 1}, {"E E E E E E 0 0 0", -1},
  };
  for (const auto& [row, cellsOff] : boards) {
    Load({row});
    const std::string_view cells = row;
    // A cell takes one character and one space, so a character index halves to a column: the first
    // E of "0 0 E" is at 4, which is column 2.
    const int first = static_cast<int>(cells.find('E')) / 2, last = static_cast<int>(cells.rfind('E')) / 2;
    const float middle = (SlotAt({first, 0})->Position().x + SlotAt({last, 0})->Position().x) / 2;
    EXPECT_NEAR(middle - CPanelGameUI::Instance()->GetBoardPosition().x, cellsOff * BoardManager::slotoffset, 0.01f)
        << row;
  }
}

TEST_F(ConstructionTest, OnlyClosedRailsRun) {
  Load({"N1:RAIL11 N2:RAIL21 N3:RAIL11 0 N1:RAIL51 N2", "N4:RAIL88"});
  ASSERT_EQ(Board().listRailStartSlot, std::vector({SlotAt({1, 1})}));
  EXPECT_EQ(SlotAt({2, 1})->railNextSlot, SlotAt({1, 1}));
  // Both cells carry a rail code, yet neither is on the loop, so neither may count as a rail.
  EXPECT_FALSE(SlotAt({0, 1})->isRailRoad || SlotAt({4, 1})->isRailRoad);
  EXPECT_TRUE(Logged("(5,1) rail next position is null"));
}

TEST_F(ConstructionTest, AJellyLevelWithoutStartingJellyTakesInput) {
  level->target = GoalTarget::Jelly;
  Load({"N2 N1 N3", "N1 N4 N1"});
  Swap({1, 1}, {1, 0});
  EXPECT_EQ(Main().moveCount, 29);
}

TEST_F(ConstructionTest, AFigureLiesUnderTheCellsRightOfAndBelowItsAnchor) {
  level->ReadGoals("RB:1");
  Load({"E:RB21:B1 E:B1 E"});
  EXPECT_EQ(Board().ObjRescueGingerMan.at({0, 0})->Position(), SlotAt({0, 0})->Position() + Vec2(34, 0));
  // Uncovering one cell of the figure is not enough; the goal falls only after the anchor's cell
  // is cleared too.
  Crush({1, 0});
  EXPECT_EQ(GoalLeft(CollectBlockType::RescueGingerMan), 1);
  Crush({0, 0});
  game.Until([] { return GoalLeft(CollectBlockType::RescueGingerMan) == 0; }, "the rescue");
}

TEST_F(ConstructionTest, TheNextBoardKeepsItsFiguresAndGoesOnCounting) {
  level->target = GoalTarget::Marzipath;
  // Nine figures are asked for and the boards hold two, so rescues cannot end the level during the
  // change.
  level->ReadGoals("RB:9");
  PacketGameMapData row;
  row.road = "20:01";
  level->listBoardData = {MakeBoard({"N1:B1 N2:RB21:B1 N3:B1", "N4:B1 N5:B1 N6:B1"}, row),
                          MakeBoard({"N5:RB21:B1 N6:B1"}, row)};
  Play();
  const Vec2 camera = Camera::Main()->object()->Position();
  const Ref<SceneObject> oldGroup = Board().slotGroup;
  // Read now, because the group is gone after the change and oldGroup then tests false.
  const Vec2 oldPlace = oldGroup->Position();

  const RoutineHandle change = Board().StartRoutine(Board().GoNextMapOrClear());
  game.Until([&] { return !change; }, "the change of board");
  Settle();
  ExpectBoard({"0 0 0", "N5 N6 0"});
  EXPECT_FALSE(oldGroup);
  EXPECT_EQ(Camera::Main()->object()->Position(), camera - Vec2(680, 0));
  EXPECT_NEAR(Board().slotGroup->Position().x, oldPlace.x - 680, 34);
  EXPECT_TRUE(Board().ObjRescueGingerMan.at({0, 0}));
  EXPECT_FALSE(Main().isGameEnd);
  EXPECT_EQ(GamePools::PoolGameBlocks()->Spawned().size(), 2u);
}

TEST_F(ConstructionTest, DiggingScrollsUntilBlocksReachTheThirdLineAndKeepsItsGenerators) {
  const std::string dirt = "O8.H1 O8.H1";
  level->target = GoalTarget::Digging;
  level->listBoardData = {MakeBoard({"N1:G N2", "N2 N3", "N1 N4", "N2 N3", "N1 N4", "N2 N3", "N1 N4", dirt, dirt}),
                          MakeBoard({"O8.H2 O8.H3", "O8.H1.C1 0", dirt, dirt, dirt, dirt, dirt, dirt, dirt})};
  Begin();
  EXPECT_EQ(BlockAt({5, 5}), IBlockType::DiggingBlank);
  EXPECT_EQ(Board().SearchHighestDigBlock(), 1);

  Main().movingSlotTime = 0.3f;
  const RoutineHandle scroll = Board().StartRoutine(Board().ProcessDigMoveNextLine());
  game.Until([&] { return !scroll; }, "the scroll");
  game.Step(2);
  EXPECT_EQ(MapData::main->currentLineDataIndex, 2);
  ExpectBoard({"N1 N4", dirt, dirt, "O8.H2 O8.H3", "O8.H1.C1 DiggingBlank"});
  EXPECT_TRUE(SlotAt({0, 8})->generator);
  // Scrolling must neither lose a slot nor leave one over, and each has to stand where its new
  // cell says.
  EXPECT_EQ(Board().slotGroup->GetAllInChildren<Slot>().size(), kAllCells.size());
  for (const Ref<Slot> slot : Board().AllSlots()) {
    ASSERT_EQ(slot->object()->LocalPosition(), BoardManager::GetLocalSlotPosition(slot->Cell()));
  }
}

}  // namespace
}  // namespace Fizzgrove
