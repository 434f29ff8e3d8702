/*
 * Paints cells of an in-memory board with short strings of palette codes and compares the text
 * that each cell would be saved as. Touch turns every code into one call on the brush, and Token
 * reads the cell back. The brush outlives a board that a test replaces, so a test that starts over
 * resets the board alone.
 */
#include <gmock/gmock.h>

#include "engine/core/Strings.h"
#include "level/MapBoardData.h"
#include "tools/maptool/board/MapToolBrush.h"

namespace Fizzgrove {
namespace {

class MapToolBrushTest : public testing::Test {
 protected:
  using Tab = MapToolMenuType;

  // `codes` are separated by spaces. A prefix s/, c/, o/ or g/ names the tab (slot, chip, obstacle, goal); without one
  // it is the direction tab. "clear" is the right button.
  void Touch(BoardPosition cell, std::string_view codes) {
    // A prefix that is not listed here makes at() throw, so a mistyped case fails instead of
    // painting with another tab.
    const std::map<char, Tab> tabs = {{'s', Tab::Slot}, {'c', Tab::Block}, {'o', Tab::Obstacle}, {'g', Tab::Collect}};
    for (const std::string& code : engine::Strings::Words(codes)) {
      if (code == "clear") {
        brush.Clear(board, cell);
      } else if (code.find('/') == 1) {
        brush.Apply(board, cell, tabs.at(code[0]), code.substr(2));
      } else {
        brush.Apply(board, cell, Tab::Direction, code);
      }
    }
  }

  std::string Token(BoardPosition cell) const {
    // Read as a BringDown level, since the goal in and goal out marks (BDS, BDE) are kept only in
    // some modes.
    return board.GetSlotInfoJsonFormat(cell.x, cell.y, GoalTarget::BringDown);
  }

  MapBoardData board;
  MapToolBrush brush;
};

TEST_F(MapToolBrushTest, TouchesLeaveWhatASaveWrites) {
  // "R" is a plain cell and "0" a missing one. Order matters: BDS over BDE replaces it, while BDE
  // over BDS only takes it away.
  const std::pair<const char*, const char*> cases[] = {
      {"s/B2 s/B1 s/J s/MK", "R:B1:J:MK"},
      {"s/B1 s/B1 s/J s/J", "R"},
      {"c/N2 s/B1 s/SLOT s/J o/WH", "0"},
      {"c/N2 s/B1 s/SLOT s/SLOT", "N2"},
      {"s/J s/MK o/WH s/SLOT", "0"},
      {"s/J s/MK o/WH o/WV G s/SLOT s/SLOT", "R"},
      {"GS s/SLOT", "0"},
      {"G DRL Safe TN3", "R:G:DRL:SAFE:TN3"},
      {"DL", "R:DL"},
      {"G GS", "R"},
      {"GS", "R:GS"},
      {"TN3 TN4", "R"},
      {"BDE BDS", "R:BDS"},
      {"BDE BDS BDS", "R"},
      {"BDS BDE", "R"},
      {"o/O4 RBN02 KNOT.3", "R:RBN02.3"},
      {"RBN03 KNOT.1", "R:RBN03"},
      {"CBTN.1 YARN", "R:YARN"},
      {"YARN CBTN.2", "R:YARN.2"},
      {"YARN CBTN.2 Eraser", "R"},
      {"YARN o/O9", "O9"},
      {"o/O1 c/N3H", "N3H:O1"},
      {"o/O2.2 c/N0W", "N0W"},
      {"c/E", "E"},
      {"c/N1 o/O1 c/Eraser", "R:O1"},
      {"c/N1 o/O4 o/Eraser", "N1"},
      {"o/O4 o/O4", "O4"},
      {"o/O4 o/O5", "R"},
      {"o/O4 o/O5 o/O5", "O5"},
      {"o/WH o/WV o/WH", "R:WV"},
      {"g/RB24", "R:RB24"},
      {"g/RB24 g/Eraser g/RB84", "R"},
      {"g/RB24 s/SLOT s/SLOT", "R"},
      {"s/SLOT g/RB24 s/SLOT", "R"},
      {"c/N1B o/O1 o/WH G BDE TN1 s/B2 s/J s/MK Safe DU g/RB12 clear", "R:DU:MK:SAFE"},
  };
  for (const auto& [codes, token] : cases) {
    board = {};
    Touch({4, 4}, codes);
    EXPECT_EQ(Token({4, 4}), token) << codes;
    // The drop lists are written apart from the cells, and read back only for a cell whose token names a generator.
    const bool hasDrops =
        board.dicGeneratorDropBlock.contains({4, 4}) || board.dicGeneratorSpecialDropBlock.contains({4, 4});
    // ":G" finds GS as well as G, so a generator that goes must take its drop list with it.
    EXPECT_EQ(hasDrops, std::string_view(token).find(":G") != std::string_view::npos) << codes;
  }
}

TEST_F(MapToolBrushTest, NumberChocolatesCloseUpHoweverOneGoes) {
  for (const char* removal : {"o/Eraser", "c/Eraser", "c/N1", "o/O4", "YARN", "s/SLOT", "clear"}) {
    board = {};
    // Numbers follow the order of placing, not the column: 5, 0 and 3 get 1, 2 and 3. Once 0 goes,
    // 3 moves down to 2 and the newcomer gets 3.
    for (const int x : {5, 0, 3}) Touch({x, 0}, "o/O13.1");
    Touch({0, 0}, removal);
    Touch({1, 0}, "o/O13.0");
    EXPECT_THAT((std::array{Token({5, 0}), Token({3, 0}), Token({1, 0})}),
                testing::ElementsAre("O13.1:1", "O13.1:2", "O13.0:3"))
        << removal;
  }
}

TEST_F(MapToolBrushTest, RailsGatesAndTutorialCellsReachAcrossCells) {
  Touch({0, 0}, "Rail");
  Touch({7, 2}, "Rail Rail Rail");  // Ends the first rail, then starts one and takes it back.
  // The start cell alone holds the rail: its end 7,2 and then the 13 of RI13 give RAIL7213.
  Touch({0, 0}, "RI13");
  EXPECT_EQ(Token({0, 0}), "R:RAIL7213");
  EXPECT_EQ(Token({7, 2}), "R");
  Touch({0, 0}, "Rail");
  EXPECT_EQ(Token({0, 0}), "R");
  Touch({0, 0}, "Rail s/SLOT");
  // The rail's start has become a missing cell by now, so this touch must not write to it.
  Touch({1, 0}, "Rail");
  Touch({0, 0}, "s/SLOT");
  EXPECT_EQ(Token({0, 0}), "R") << "a missing cell took a rail";

  // Only two tutorial cells fit, so the third is turned away. The entrance is a single one that
  // moves along to 3,5.
  for (const int x : {1, 2, 3}) Touch({x, 5}, "Tutorial GateEnter");
  EXPECT_EQ(board.GetMapParamJsonFormat(), "Tutorial:1,5,2,5");
  Touch({1, 5}, "Tutorial GateExit");
  // Takes the first place, which the touch before has freed.
  Touch({3, 5}, "Tutorial");
  EXPECT_EQ(board.GetMapParamJsonFormat(), "Tutorial:3,5,2,5");
  EXPECT_EQ(board.GetRoadJsonFormat(), "35:15");
}

}  // namespace
}  // namespace Fizzgrove
