/*
 * Fills the layers of a board for one cell from its token. The first item says what the cell
 * holds, a chip or a block, and the later ones add coverings, marks, gravity and tiles. Each item
 * writes straight into the board, so what a token does not mention stays as it was. Items with
 * unusable values are mostly reported and skipped, and the rest of the token is still read.
 */
#include "level/format/CellReader.h"

#include <algorithm>

#include "level/MapData.h"
#include "level/format/LevelText.h"

namespace Fizzgrove {
namespace {

using namespace LevelText;

constexpr int kMaxClothButtonLevel = 3;

struct Flag {
  std::string_view item;
  // A pointer to the layer inside the board, so that plain marks need a table row and no code of
  // their own.
  Grid<bool> MapBoardData::*layer;
};

constexpr Flag kFlags[] = {
    {"MK", &MapBoardData::milkTile},       {"WH", &MapBoardData::wallsH},
    {"WV", &MapBoardData::wallsV},         {"BDS", &MapBoardData::bringDownGenerator},
    {"BDE", &MapBoardData::bringDownGoal},
};

// The number in `length` characters from `start`; 0 when there is none, or it is negative.
int NumberAt(std::string_view item, size_t start, size_t length) {
  return std::max(0, ToInt(From(item, start).substr(0, length)));
}

}  // namespace

void CellReader::Read(std::string_view token) {
  const auto items = Split(token, ':');
  // An absent cell ends here; items after the "0" have no effect.
  if (items[0] == "0") {
    board_.slots[cell_] = false;
    return;
  }
  ReadMainItem(items[0]);
  // Depends on the block that ReadMainItem has just stored. In "O13.2:5" the order is 5; the loop
  // below meets that item again, but a bare number matches none of its cases.
  if (items.size() > 1 && MapData::IsNumberChocolate(board_.blocks[cell_])) board_.inOrder[cell_] = ToInt(items[1]);
  for (std::string_view item : std::span(items).subspan(1)) ReadItem(item);
}

void CellReader::ReadMainItem(std::string_view item) {
  // "R" matches none of these tests, so the chip keeps the value the board gave it.
  if (item.starts_with('E')) board_.chips[cell_] = MapBoardData::kNoChip;
  if (item.starts_with('N')) ReadChip(item);
  if (item.starts_with('O')) ReadBlock(item);
}

void CellReader::ReadChip(std::string_view item) {
  // Accepted without a warning, and the chip is left alone.
  if (item == "N-1") return;
  const std::optional<int> color = DigitAt(item, 1);
  // The colour is one digit, so in "N3H" it is 3 and H names the power-up. Digits above the colour
  // count pass only as reserved codes.
  if (!color || (*color > kChipColorCount && !MapBoardData::IsReservedChipCode(*color))) {
    return WarnSkipped("chip", item);
  }
  board_.chips[cell_] = *color;
  if (item.size() > 2) board_.powerUps[cell_] = MapData::GetPowerupFromLetter(item[2]);
}

void CellReader::ReadBlock(std::string_view item) {
  const IBlockType block = MapData::GetBlockTypeFromString(item);
  if (block == IBlockType::None) return WarnSkipped("block", item);
  board_.blocks[cell_] = block;
}

void CellReader::ReadItem(std::string_view item) {
  // The longer names go first: "RBN7" and a bare "RAIL" also start with 'R' and have four
  // characters, and would be taken for a figure.
  if (item.starts_with("RBN")) return ReadRibbon(item);
  if (item.starts_with("YARN")) return ReadYarn(item);
  if (item.starts_with("RAIL")) return ReadRail(item);
  if (item.starts_with('D')) return ReadGravity(item);
  if (item.starts_with('O')) return ReadCoveringBlock(item);
  if (item.starts_with('R') && item.size() == 4) return ReadFigure(item);
  if (ReadFlag(item)) return;

  if (item.starts_with("TN")) board_.tunnel[cell_] = NumberAt(item, 2, 1);
  if (item == "G") board_.AddGeneratorDropList(cell_);
  if (item == "GS") board_.AddGeneratorSpecialDropList(cell_);
  if (item == "B1" || item == "B2") board_.rockCandyTile[cell_] = NumberAt(item, 1, 1);
}

bool CellReader::ReadFlag(std::string_view item) {
  // The assignment is meant: it sets the mark and yields true, which tells ReadItem that the item
  // is used up.
  if (item.starts_with("SAFE")) return board_.safeObsSlot[cell_] = true;
  if (item.starts_with('J')) return board_.jellyTile[cell_] = true;
  const Flag* flag = std::ranges::find(kFlags, item, &Flag::item);
  return flag != std::end(kFlags) && ((board_.*flag->layer)[cell_] = true);
}

void CellReader::ReadCoveringBlock(std::string_view item) {
  // Replaces the block but leaves the chip, so "N1:O1" is a chip of colour 1 inside a chocolate
  // jail.
  ReadBlock(item);
  const auto parts = Split(item, '.');
  if (parts[0] != MapData::GetBlockJsonFormat(IBlockType::PastryBag)) return;
  // Parameters left out count as 1: "O6" gives 1 and 1, "O6.2" gives 2 and 1. A bag given only as
  // the main item does not pass through here.
  board_.param1[cell_] = parts.size() > 1 ? ToInt(parts[1]) : 1;
  board_.param2[cell_] = parts.size() > 2 ? ToInt(parts[2]) : 1;
}

// "RBN07" or, with a knot, "RBN07.2".
void CellReader::ReadRibbon(std::string_view item) {
  board_.ribbon[cell_] = NumberAt(item, 3, 2);
  // Only the full length has a knot; its digit is at index 6, after the dot.
  if (item.size() == 7) board_.knot[cell_] = NumberAt(item, 6, 1);
}

// "YARN" or, with a button, "YARN.3".
void CellReader::ReadYarn(std::string_view item) {
  board_.yarn[cell_] = true;
  const int button = item.size() == 6 ? NumberAt(item, 5, 1) : 0;
  // The yarn itself is already set and stays when its button is refused.
  if (button > kMaxClothButtonLevel) return WarnSkipped("cloth button", item);
  board_.clothButton[cell_] = button;
}

// "RAIL34" or, with a picture, "RAIL3412".
void CellReader::ReadRail(std::string_view item) {
  const BoardPosition next(DigitAt(item, 4).value_or(-1), DigitAt(item, 5).value_or(-1));
  if (!next.IsOnBoard()) return WarnSkipped("rail", item);
  // Done only for a cell on the board, so a bad target leaves no rail and no picture.
  board_.SetRailNextPosition(cell_.x, cell_.y, next.x, next.y);
  if (item.size() == 8) board_.railImage[cell_] = NumberAt(item, 6, 2);
}

// "DR" or, with the lock, "DRL".
void CellReader::ReadGravity(std::string_view item) {
  constexpr std::string_view kLetters = "DRLU";  // In the order of DropDirection.
  if (item.size() < 2) return;
  if (const size_t direction = kLetters.find(item[1]); direction != std::string_view::npos) {
    // The index of the letter is the value of the enumerator: 'R' is at 1. An unknown letter
    // leaves the direction alone, though a lock after it still counts.
    board_.dropDirection[cell_] = static_cast<DropDirection>(direction);
  }
  if (item.size() == 3 && item.ends_with('L')) board_.dropLock[cell_] = true;
}

// "RB24": width, then height.
void CellReader::ReadFigure(std::string_view item) {
  const BoardArea figure{cell_, NumberAt(item, 2, 1), NumberAt(item, 3, 1)};
  // The figure spans the area that starts at this cell; "RB24" asks for 2 by 4. The size is read
  // back afterwards, and if it is still Null the figure was not placed and is reported too.
  if (figure.IsOnBoard()) board_.SetRescueBear(cell_.x, cell_.y, figure.width, figure.height);
  if (!figure.IsOnBoard() || board_.rescueGinerManSize[cell_] == RescueGingerManSize::Null) WarnSkipped("figure", item);
}

}  // namespace Fizzgrove
