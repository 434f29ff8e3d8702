/*
 * Checks how a level is built from server rows and how its boards are set up for play. Many tests
 * load the level and board tables through the two Receive calls, construct a MapData by its number
 * and look at its moves, boards and goals; the others fill a board or level by hand and run the
 * setup on it. The tables and MapData::main are static and outlive a test, so a test that reads
 * them loads or sets them first.
 */
#include "level/MapData.h"

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "level/EnableEpisode.h"
#include "net/Packets.h"

namespace Fizzgrove {
namespace {

PacketGameLevelData LevelRow(int gid, int moves, int boards = 1) {
  PacketGameLevelData row;
  row.gid = gid;
  row.move_count = moves;
  row.map_count = boards;
  return row;
}

// Its first colour weight tells it from the others.
PacketGameMapData BoardRow(int gid, int mid, int mark) {
  PacketGameMapData row;
  row.gid = gid;
  row.mid = mid;
  // A lone number sets the first weight and leaves the other five at their defaults, so Marks can
  // still tell the boards apart after the build.
  row.drop_block_prob = std::to_string(mark);
  return row;
}

// The marks come in the order of the level's board list, so comparing them checks both which
// boards were taken and how they were sorted.
std::vector<int> Marks(const MapData& level) {
  std::vector<int> marks;
  for (const auto& board : level.listBoardData) marks.push_back(board->dropBlockProb[0]);
  return marks;
}

TEST(MapDataTest, BuildsALevelFromTheRowsThatBelongToIt) {
  auto trophyRow = LevelRow(46, 20);
  trophyRow.trophy_move_count = 12;
  // Of two rows for level 1 the first wins, with 10 moves and not 99. Level 10000 does not count
  // towards MaxEpisode.
  MapData::ReceiveServerGameData({LevelRow(1, 10, 3), LevelRow(1, 99), trophyRow, LevelRow(10000, 5)});
  // The rows are out of order on purpose. Level 1 has three boards, so places 1 and 3 are taken
  // and sorted, 0 and 4 fall outside, and the missing place 2 leaves no hole.
  MapData::ReceiveServerMapData(
      {BoardRow(1, 3, 13), BoardRow(1, 1, 11), BoardRow(1, 4, 14), BoardRow(1, 0, 10), BoardRow(7, 1, 71)});

  EXPECT_EQ(MapData::MaxEpisode, 2);
  EXPECT_EQ(MapData(1, true).moveCount, 10);
  // The second argument asks for the trophy challenge, which uses the trophy move count where the
  // row has one; level 1 has none and keeps its 10.
  EXPECT_EQ(MapData(46, true).moveCount, 12);
  EXPECT_EQ(MapData(46).moveCount, 20);
  EXPECT_EQ(Marks(MapData(1)), std::vector({11, 13}));
  EXPECT_EQ(MapData(7).gid, 1) << "an unknown level keeps the defaults";
  EXPECT_EQ(MapData(46).CurrentMapBoardData()->dicGeneratorDropBlock.size(), 9u)
      << "a level without boards still plays";
}

TEST(MapDataTest, ABoardCountOutOfRangeAndABoardWithoutAPlaceAreNamedInTheLog) {
  // Static, because this test does not remove the listener and later log lines may still be
  // written to it.
  static std::string log;
  engine::Log::AddListener([](engine::Severity, std::string_view line) { log.append(line).append("\n"); });
  MapData::ReceiveServerGameData({LevelRow(2, 10, 1000)});
  // The log is compared whole: place 0 gets a line, while place 300, past the count of 256, is
  // left out without one.
  MapData::ReceiveServerMapData({BoardRow(2, 0, 20), BoardRow(2, 300, 30), BoardRow(2, 2, 22)});
  EXPECT_EQ(Marks(MapData(2)), std::vector({22}));
  EXPECT_EQ(log,
            "game table: map_count 1000 is out of range; 256 is used\n"
            "map data error : 2, 0\n");
}

// A board whose first cells, from the bottom left along the rows, hold these tokens, and random chips elsewhere.
PacketGameMapData BoardOf(int mid, std::vector<std::string> tokens) {
  PacketGameMapData row;
  row.gid = 1;
  row.mid = mid;
  // Fills the board up to 81 cells; tokens beyond that number would be cut off.
  tokens.resize(kBoardSide * kBoardSide, "R");
  for (const std::string& token : tokens) row.board_data.append(row.board_data.empty() ? "" : ",").append(token);
  return row;
}

TEST(MapDataTest, AGoalForEveryStageShowsTheStageThatMostOfTheLevelsBlocksHave) {
  struct Case {
    std::string goal;
    std::vector<std::vector<std::string>> boards;
    std::string picture;
  };
  // The picture follows the stage found most often over all boards of the level, and the plain
  // goal stays if no such block is there. A goal that names its stage is not changed, even when
  // the boards hold another.
  const Case cases[] = {
      {"O2", {{"O2.1", "O2.1", "O2.2"}}, "O2.1"},
      {"O2", {{"O2.1", "O2.2"}, {"O2.2", "O2.1", "O2.1"}}, "O2.1"},  // the boards after the first count too
      {"O2", {{"O2.1", "O2.3", "O2.3", "O2.1"}}, "O2.3"},            // a tie goes to the higher stage
      {"O2", {{"N1", "B1"}}, "O2"},
      {"O2.2", {{"O2.1", "O2.1"}}, "O2.2"},  // a goal for one stage keeps its own
      {"B", {{"R:B1", "N2:B2", "R:B2"}}, "B2"},
      {"O11", {{"O11.5.H1", "O11.5.H1", "O11.1.H3"}}, "O11.5.H1"},
      {"O11", {{"O11.4.H2", "O11.2.H2"}}, "O11.2.H2"},
      {"O11.3", {{"O11.5.H1"}}, "O11.3"},
      {"N1", {{"O2.1", "B1"}}, "N1"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.goal + " on " + testing::PrintToString(each.boards));
    auto level = LevelRow(1, 20, static_cast<int>(each.boards.size()));
    // The N3 goal comes first to show that a plain goal keeps its picture and that the other one
    // is handled in second place too.
    level.collect_data = "N3:10," + each.goal + ":5";
    MapData::ReceiveServerGameData({level});
    std::vector<PacketGameMapData> boards;
    for (const auto& tokens : each.boards) boards.push_back(BoardOf(static_cast<int>(boards.size()) + 1, tokens));
    MapData::ReceiveServerMapData(boards);

    const MapData built(1);
    EXPECT_EQ(built.collectBlocks[0].PictureCode(), "N3");
    EXPECT_EQ(built.collectBlocks[1].PictureCode(), each.picture);
    EXPECT_EQ(built.GetCollectJsonFormat(), level.collect_data) << "the goal is written as it was read";
  }
}

TEST(MapDataTest, AGoalOfObjectsToBringDownShowsTheKindsThatTheLevelDrops) {
  // The digits after the dot are the kinds with a weight above zero, so 50/0/50 gives .13; with
  // all three in use there are no digits.
  const std::pair<std::string, std::string> cases[] = {
      {"", "N0D"},  // the default weights drop all three
      {"KeepShow:2,Prob:33/33/34", "N0D"},
      {"KeepShow:2,Prob:0/0/100", "N0D.3"},
      {"KeepShow:2,Prob:50/0/50", "N0D.13"},
      {"KeepShow:2,Prob:0/0/0", "N0D.1"},  // nothing weighed drops the first kind
  };
  for (const auto& [mode, picture] : cases) {
    auto level = LevelRow(1, 20);
    level.game_mode = GoalTarget::BringDown;
    level.collect_data = "N0D:3";
    level.map_mode = mode;
    MapData::ReceiveServerGameData({level});
    MapData::ReceiveServerMapData({BoardRow(1, 1, 0)});
    const MapData built(1);
    EXPECT_EQ(built.collectBlocks[0].PictureCode(), picture) << mode;
    EXPECT_EQ(built.GetCollectJsonFormat(), "N0D:3");
  }
}

TEST(MapDataTest, AnUnknownModePlaysAsAScoreLevel) {
  auto row = LevelRow(1, 10);
  row.game_mode = GoalTarget{77};
  MapData::ReceiveServerGameData({row});
  EXPECT_EQ(MapData(1).target, GoalTarget::Score);
}

TEST(MapDataTest, PastingShowsTheCopyInTheEditorAndLeavesTheTablesAlone) {
  // Stands in for the editor: it builds the level anew from the tables, as the paste needs a level
  // on show to change.
  struct Editor : EditorHooks {
    void ChangeLevel(int level) override { MapData::main = std::make_shared<MapData>(level); }
  } editor;
  EditorHooks::Install(&editor);
  MapData::ReceiveServerGameData({LevelRow(1, 10, 2), LevelRow(2, 20)});
  MapData::ReceiveServerMapData({BoardRow(1, 1, 11), BoardRow(1, 2, 12), BoardRow(2, 1, 21)});
  editor.ChangeLevel(2);

  // The first number is the level pasted over and the second the source: the result keeps gid 2
  // but has the 10 moves of level 1. Level 2 had one board on the server, so only the second
  // pasted board counts as new.
  MapData::CopyAndPasteGameData(2, 1);
  const MapData& shown = *MapData::main;
  EXPECT_EQ(std::tuple(shown.gid, shown.moveCount, shown.receivedServerMapCount), std::tuple(2, 10, 1));
  EXPECT_EQ(Marks(shown), std::vector({11, 12}));
  EXPECT_FALSE(shown.listBoardData[0]->isNewMap);
  EXPECT_TRUE(shown.listBoardData[1]->isNewMap);
  EXPECT_EQ(Marks(MapData(2)), std::vector({21}));
}

TEST(MapDataTest, FirstColouringMakesNoMatchAndKeepsFixedCells) {
  // The colours are drawn at random, so one clean board would prove little.
  for (int round = 0; round < 50; ++round) {
    MapBoardData board;
    board.dropBlockProb = {1, 0, 1, 0, 1, 1};
    // Chips count from 1 here and from 0 after InitForGamePlay, so this 2 becomes 1. That colour
    // has weight 0, so the draw itself could not have put it there.
    board.chips(4, 4) = 2;
    board.chips(0, 0) = board.chips(1, 0) = MapBoardData::kNoChip;
    // A jailed cell without a chip is given a colour, while the cell with Crunky_HP1 must end up
    // with none.
    board.blocks(1, 0) = IBlockType::ChocolateJail;
    board.blocks(2, 0) = IBlockType::Crunky_HP1;
    board.InitForGamePlay();
    board.FirstChipGeneration();

    EXPECT_EQ(std::tuple(board.chips(4, 4), board.chips(0, 0), board.chips(2, 0)), std::tuple(1, -1, -1));
    EXPECT_GE(board.chips(1, 0), 0);
    for (const auto [x, y] : kAllCells) {
      const auto same = [&, x = x, y = y](int dx, int dy) {
        // Cells off the board read as -1 and the cell itself must have a colour, so neither the
        // edge nor two empty cells count as a match.
        return board.chips(x, y) >= 0 && board.chips.ValueOr(x + dx, y + dy, -1) == board.chips(x, y);
      };
      // Looks for three in a row, three in a column and a square of four, each from its lowest x
      // and y, so no match is missed.
      ASSERT_FALSE((same(1, 0) && same(2, 0)) || (same(0, 1) && same(0, 2)) ||
                   (same(1, 0) && same(0, 1) && same(1, 1)));
    }
  }
}

TEST(MapDataTest, DigLinesComeFromTheSecondBoardFirstInEveryDirection) {
  const std::pair<int, BoardPosition> kEnteringCells[] = {{1, {3, 0}}, {2, {3, 8}}, {3, {0, 3}}, {4, {8, 3}}};
  for (const auto& [direction, cell] : kEnteringCells) {
    SCOPED_TRACE(direction);
    MapData level;
    level.diggingScrollDirection = direction;
    level.AddNewSubMap();
    level.AddNewSubMap();
    // The line that touches the board before it lies on the far edge of its own.
    const BoardPosition step = level.GetDiggingDirectionXYDelta();
    // For direction 1 the entering cell is (3, 0), the step is (0, 1) and the far cell is (3, 8).
    const BoardPosition far(cell.x + 8 * step.x, cell.y + 8 * step.y);
    level.listBoardData[1]->blocks[far] = IBlockType::Digging_HP2;
    level.listBoardData[2]->slots[far] = false;
    level.InitForDiggingMode();

    EXPECT_TRUE(level.DigCheckLastLine(cell.x, cell.y));
    EXPECT_FALSE(level.DigCheckLastLine(far.x, far.y));
    level.currentLineDataIndex = 1;
    EXPECT_EQ(level.blocksDig[level.TransformXYConsiderCurrentLineDataIndex(cell.x, cell.y)], IBlockType::Digging_HP2);
    level.currentLineDataIndex = 10;
    const BoardPosition source = level.TransformXYConsiderCurrentLineDataIndex(cell.x, cell.y);
    EXPECT_EQ(level.blocksDig[source], IBlockType::DiggingBlank);
    EXPECT_EQ(level.TransformXYToBoardDataXY(source.x, source.y), far);
  }
}

TEST(MapDataTest, BringDownWeightsOfZeroPickTheFirstKind) {
  MapData::main = std::make_shared<MapData>();
  MapBoardData& board = *MapData::main->CurrentMapBoardData();
  // With 0, 0, 4 only the third kind can be drawn, so a single random draw is enough to check it.
  // The weights are the level's, and the board is set up again after they change.
  for (const auto& [weights, kind] : {std::pair{std::array{0, 0, 0}, 0}, {{0, 0, 4}, 2}}) {
    MapData::main->dropBringDownProb = weights;
    board.InitForGamePlay();
    EXPECT_EQ(board.GetRandomBringDown(), kind);
  }
}

TEST(MapDataTest, AnAddedColourJoinsTheWeightedDropsThatLackIt) {
  MapBoardData board;
  for (int color = 0; color < 5; ++color)
    board.SetGeneratorSpecialDropBlock({0, 8}, color, fmt::format("N{}", color + 1), 10);
  // A copy, so the board's own lists stay as they were set while colours are added to this one.
  auto live = board.dicGeneratorSpecialDropBlock;
  live[{0, 8}].SumWeights();
  board.InitForGamePlay();
  board.AddChipTypeInRandomList(live);
  // The second call must change nothing: the sixth colour joins once with weight 30, and 5 * 10 +
  // 30 makes 80.
  board.AddChipTypeInRandomList(live);
  // The inner parentheses keep the macro from splitting its argument at the comma in {0, 8}.
  EXPECT_EQ((live[{0, 8}].GetJsonFormat()), "GS|08=N1-10:N2-10:N3-10:N4-10:N5-10:N6-30");
  EXPECT_EQ((live[{0, 8}].totalProb), 80);
}

TEST(MapDataTest, KindsWithoutAnEpisodeAreNotEnabled) {
  EXPECT_TRUE(EnableEpisodeCollect::IsEnable(CollectBlockType::NormalRed, 0));
  EXPECT_FALSE(EnableEpisodeChip::IsEnable(ChipType::Empty, 100));
}

}  // namespace
}  // namespace Fizzgrove
