/*
 * Checks the reading and writing of level text: board cells, a board row's side fields, goals and
 * mode parameters go into the level model and are written out again, and the result is compared
 * with the input or with its corrected form. Many of the cell tests put one token at cell (4, 4)
 * of a board of random chips and read that cell back. The fixture gathers the log, so a test can
 * demand that bad input was named there or that good input passed in silence.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "level/MapData.h"
#include "net/LevelRows.h"

namespace Fizzgrove {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LevelTextTest : public testing::Test {
 protected:
  LevelTextTest() {
    // Each line gets a newline of its own, so a test can compare the whole log exactly, as the one
    // for short fields does.
    engine::Log::AddListener([this](engine::Severity, std::string_view line) { log.append(line).append("\n"); });
  }

  // The token describes the cell (4, 4).
  static PacketGameMapData RowWithCell(std::string_view token) {
    PacketGameMapData row;
    for (BoardPosition cell : kAllCellsByRow) {
      // The default position is the first cell of the walk and alone gets no comma before it, so
      // 81 cells are joined by 80 commas.
      row.board_data.append(cell == BoardPosition() ? "" : ",").append(cell == BoardPosition(4, 4) ? token : "R");
    }
    return row;
  }

  // The mode matters because BDS is written back in BringDown but dropped in Score; the default
  // lets the round trip keep it.
  static std::string Rewritten(std::string_view token, GoalTarget mode = GoalTarget::BringDown) {
    return MapBoardData(RowWithCell(token)).GetSlotInfoJsonFormat(4, 4, mode);
  }

  std::string log;
};

TEST_F(LevelTextTest, CellTokensAreWrittenAsTheyWereRead) {
  // Text is compared with text, so a token belongs here only if its parts stand in the order in
  // which the writer puts them.
  for (const char* token : {"0",         "E",
                            "R",         "N1:G:J",
                            "N3H:G",     "N6V",
                            "N2B",       "N5C",
                            "N0W",       "N0D",
                            "N0R",       "N0O",
                            "N0H",       "N9",
                            "R:O1:B2",   "O13.2:3",
                            "O13.0:1:J", "O6",
                            "O6:O6.2.1", "O6:DR:O6.0.3",
                            "R:GS:DUL",  "R:DL",
                            "R:DDL",     "R:RB24:B1",
                            "R:MK:BDS",  "R:BDE",
                            "R:RAIL45",  "R:RAIL0012:SAFE:TN3",
                            "R:RBN07",   "R:RBN12.2:YARN.3:WH:WV",
                            "R:YARN"}) {
    EXPECT_EQ(Rewritten(token), token);
  }
  EXPECT_EQ(log, "");
}

TEST_F(LevelTextTest, CellTokensFillTheModel) {
  // In RAIL4507 the first two digits are the next cell, x 4 and y 5, and the last two are image 7.
  const MapBoardData chip(RowWithCell("N3H:G:DL:O1:RAIL4507"));
  EXPECT_EQ(chip.chips(4, 4), 3);
  EXPECT_EQ(chip.powerUps(4, 4), Powerup::ColorHBomb);
  EXPECT_EQ(chip.blocks(4, 4), IBlockType::ChocolateJail);
  EXPECT_EQ(chip.dropDirection(4, 4), DropDirection::Left);
  EXPECT_FALSE(chip.dropLock(4, 4));
  EXPECT_EQ(*chip.dicRailNextPosition.Find({4, 4}), BoardPosition(4, 5));
  EXPECT_EQ(chip.railImage(4, 4), 7);

  const MapBoardData bag(RowWithCell("R:O6.4"));
  // The token gives one number only; the second parameter then reads as 1.
  EXPECT_EQ(std::pair(bag.param1(4, 4), bag.param2(4, 4)), std::pair(4, 1));
}

TEST_F(LevelTextTest, WhatTheFormatCannotHoldIsLost) {
  EXPECT_EQ(Rewritten("0:WH:B1"), "0");
  EXPECT_EQ(Rewritten("R:BDS", GoalTarget::Score), "R");
  // A cell marked with both G and GS comes back with GS alone.
  EXPECT_EQ(Rewritten("R:G:GS"), "R:GS");
  EXPECT_EQ(Rewritten("N-1:B3:D:whatever"), "R");
}

TEST_F(LevelTextTest, ItemsOutOfRangeAreNamedAndSkipped) {
  // The J after the bad item must survive, which shows that one unreadable part does not end the
  // reading of its token. The quotes in the log check keep "O8" from being satisfied by the
  // message about "O8.H9".
  for (const char* item : {"N7", "Nx", "O2.4", "O3.0", "O8.H9", "O8", "O11.7.H1", "O11.1", "O13.7", "O99"}) {
    EXPECT_EQ(Rewritten(fmt::format("{}:J", item)), "R:J");
    EXPECT_THAT(log, HasSubstr(fmt::format("\"{}\"", item)));
  }
  // RAIL94 points to column 9 on a board whose columns run from 0 to 8, and RAIL points to no cell
  // at all. The chip read before the bad item stays.
  for (const char* item : {"RAIL94", "RAIL", "RB84", "RB48", "RB33"}) {
    EXPECT_EQ(Rewritten(fmt::format("N1:{}", item)), "N1");
    EXPECT_THAT(log, HasSubstr(fmt::format("\"{}\"", item)));
  }

  PacketGameMapData row;
  // The fields recover differently: a road keeps its pair and writes the bad end as -1-1, a moving
  // or rotation entry is dropped alone, a weight falls back to its default, and one bad number
  // discards the whole tutorial entry.
  row.road = "90:45";
  row.moving = "0878:31,0818:21,08,0808:00";
  row.rotation = "00:3C,44:2R,44";
  row.drop_block_prob = "-5,2000000000,7";
  row.map_param = "Tutorial:3,4,3,40";
  const PacketGameMapData kept(1, 1, GoalTarget::Score, MapBoardData(row));
  EXPECT_EQ(kept.road, "-1-1:45");
  EXPECT_EQ(kept.moving, "0818:21");
  EXPECT_EQ(kept.rotation, "44:2R");
  EXPECT_EQ(kept.drop_block_prob, "25,25,7,25,0,0");
  EXPECT_EQ(kept.map_param, "");
  EXPECT_THAT(log, HasSubstr("0878:31"));
}

TEST_F(LevelTextTest, EveryBlockCodeReadsBackAsItsBlock) {
  int coded = 0;
  for (auto type = IBlockType::None; type <= IBlockType::NumberChocolate_6; type = type + 1) {
    const std::string code = MapData::GetBlockJsonFormat(type);
    if (code.empty()) continue;
    ++coded;
    EXPECT_EQ(MapData::GetBlockTypeFromString(code), type) << code;
  }
  // Blocks without a code are skipped above, so this count is what notices a code that has gone
  // missing.
  EXPECT_EQ(coded, 66);
  // The loop would still pass if reader and writer had swapped two codes alike; these fixed pairs
  // would not.
  EXPECT_EQ(MapData::GetBlockTypeFromString("O11.2.H3"), IBlockType::SpriteDrink_2_HP3);
  EXPECT_EQ(MapData::GetBlockTypeFromString("O8.S2.T1"), IBlockType::Digging_HP2_Treasure_G2);
  EXPECT_EQ(MapData::GetBlockTypeFromString("O8.H3.T1"), IBlockType::Digging_HP3_Treasure_G3);
  EXPECT_EQ(MapData::GetBlockTypeFromString("O8.H2.B3"), IBlockType::Digging_HP2_Bomb3);
}

TEST_F(LevelTextTest, AWholeRowIsWrittenAsItWasRead) {
  PacketGameMapData row = RowWithCell("R:G");
  // Turns the first two cells, "R,R", into "R:GS,R:G". Cells 00, 10 and 44 then carry the marks,
  // the same three that have lists in the drop field below.
  row.board_data.replace(0, 3, "R:GS,R:G");
  row.road = "08:80";
  row.drop = "10=N1:0:N2H:N0W:E:0:N0D,44=0:N6C:0:0:0:0:0,GS|00=N1-3:N1H-10:N0W-5:N0R-1";
  row.drop_block_prob = "10,0,30,40,50,60";
  row.moving = "0232:23,6868:11";
  row.rotation = "44:2C,66:3R";
  row.map_param = "Tutorial:3,4,3,5";

  const MapBoardData board(row);
  const PacketGameMapData written(0, 0, GoalTarget::Score, board);
  for (const auto field : {&PacketGameMapData::board_data, &PacketGameMapData::road, &PacketGameMapData::drop,
                           &PacketGameMapData::drop_block_prob, &PacketGameMapData::moving,
                           &PacketGameMapData::rotation, &PacketGameMapData::map_param}) {
    EXPECT_EQ(written.*field, row.*field);
  }
  EXPECT_TRUE(board.listRotationSlot[0].isGrid);
  EXPECT_EQ(log, "");
}

TEST_F(LevelTextTest, ShortAndEmptyFieldsKeepTheDefaults) {
  PacketGameMapData row;
  // Two cells instead of 81 are reported but still read: (0, 0) loses its slot, and (8, 8), which
  // the text never reaches, keeps the default one.
  row.board_data = "0,N2";
  row.road = row.moving = row.rotation = row.map_param = "NULL";
  row.drop = "40=N1:N2:0:0:0:0:0,";
  row.drop_block_prob = "40,40";
  const MapBoardData board(row);
  EXPECT_EQ(log, "2 - block size is not 81\n");
  EXPECT_FALSE(board.GetSlot(0, 0));
  EXPECT_TRUE(board.GetSlot(8, 8));
  EXPECT_TRUE(board.dicGeneratorDropBlock.empty());
  EXPECT_THAT(board.dropBlockProb, ElementsAre(40, 40, 25, 25, 0, 0));
}

TEST_F(LevelTextTest, Goals) {
  // Empty entries are passed over, a count that is negative or not a plain number drops its goal,
  // goals after the fourth are ignored, and a count that is too large is lowered.
  const std::pair<const char*, const char*> kCases[] = {{"N2:20,O2:12", "N2:20,O2:12"},
                                                        {"N1:10,,O4:5", "N1:10,O4:5"},
                                                        {"N1:10:3,J:1", "J:1"},
                                                        {"N3:abc,B2:14", "B2:14"},
                                                        {"J:1,J:2,J:3,J:4,J:5", "J:1,J:2,J:3,J:4"},
                                                        {"N1:-4,N2:2147483647", "N2:536870911"}};
  // One level serves all cases, so ReadGoals must replace the earlier goals or they would turn up
  // in the next expected text.
  MapData level;
  for (const auto& [text, written] : kCases) {
    level.ReadGoals(text);
    EXPECT_EQ(level.GetCollectJsonFormat(), written);
  }
  EXPECT_THAT(log, HasSubstr("level data: goal count 2147483647 is out of range; 536870911 is used"));

  for (int number = 0; number < kCollectBlockTypeCount; ++number) {
    const auto kind = static_cast<CollectBlockType>(number);
    const auto read =
        MapDataCollectBlock::GetCollectBlockTypeFromString(MapDataCollectBlock::CollectBlockTypePrimitive(kind));
    // One kind does not read back as itself: the text written for MarzipathConnect is read as
    // NormalRed.
    EXPECT_EQ(read, kind == CollectBlockType::MarzipathConnect ? CollectBlockType::NormalRed : kind);
  }
  EXPECT_EQ(MapDataCollectBlock::GetCollectBlockTypeFromString("O11.4"), CollectBlockType::CarbonatedDrink);
  EXPECT_EQ(MapDataCollectBlock::GetCollectBlockTypeFromString("O2.4"), CollectBlockType::Null);
}

TEST_F(LevelTextTest, ModeParameters) {
  // The weights start as 33/33/34. A number out of range keeps its default and a word counts as 0,
  // so "2000000000/-1/x" becomes 33/33/0; two weights leave the third at 34.
  const std::tuple<GoalTarget, const char*, const char*> kCases[] = {
      {GoalTarget::BringDown, "ReducingMoveCount:5,KeepShow:2,Prob:1/2/3", "ReducingMoveCount:5,KeepShow:2,Prob:1/2/3"},
      {GoalTarget::CollectCracker, "Prob=50/50", "KeepShow:3,Prob:50/50/34"},
      {GoalTarget::BringDown, "Prob:2000000000/-1/x", "KeepShow:3,Prob:33/33/0"},
      {GoalTarget::RescueVS, "ThrowProb:1/2/3/4/5/6/7", "ThrowProb:1/2/3/4/5/6"},
      {GoalTarget::Digging, "Direction:3", "Direction:3"},
      {GoalTarget::Digging, "Direction:9", "Direction:1"},
      {GoalTarget::Score, "ReducingMoveCount:5,Direction:3", "ReducingMoveCount:5,"},
  };
  for (const auto& [mode, text, written] : kCases) {
    // A parameter that the text leaves out keeps its default, so each case needs a fresh level.
    MapData level;
    level.target = mode;
    level.ReadModeParameters(text);
    EXPECT_EQ(level.GetParamJsonFormat(), written);
  }
}

}  // namespace
}  // namespace Fizzgrove
