// Reads the texts of a board row.
#include <algorithm>

#include "engine/core/Log.h"
#include "level/MapData.h"
#include "level/format/CellReader.h"
#include "level/format/LevelText.h"
#include "net/LevelRows.h"

namespace Fizzgrove {
namespace {

using namespace LevelText;

// The parts of a field; none for a field that says nothing.
std::vector<std::string_view> PartsOf(std::string_view field, char separator) {
  if (field.empty() || field == "NULL") return {};
  return Split(field, separator);
}

// The cell whose two digits start at `index`; off the board when they are missing.
BoardPosition CellAt(std::string_view text, size_t index) {
  // The fallback of -1 lets callers find missing digits with the same IsOnBoard test that catches
  // bad ones.
  return {DigitAt(text, index).value_or(-1), DigitAt(text, index + 1).value_or(-1)};
}

void ReadGate(std::string_view item, int& x, int& y) {
  // An item of another length leaves the gate as it was, without a warning; two characters that
  // give no cell on the board are reported.
  if (item.size() != 2) return;
  const BoardPosition gate = CellAt(item, 0);
  if (!gate.IsOnBoard()) return WarnSkipped("gate", item);
  x = gate.x;
  y = gate.y;
}

// "12:34" puts the entrance at x 1, y 2 and the exit at x 3, y 4. Either can be left out without
// affecting the other.
void ReadRoad(MapBoardData& board, std::string_view field) {
  const auto gates = PartsOf(field, ':');
  if (gates.size() > 0) ReadGate(gates[0], board.gateEnterX, board.gateEnterY);
  if (gates.size() > 1) ReadGate(gates[1], board.gateExitX, board.gateExitY);
}

void ReadCells(MapBoardData& board, std::string_view field) {
  const auto tokens = PartsOf(field, ',');
  // A wrong count is only reported. The cells that have a token are still read, surplus tokens are
  // ignored and the remaining cells keep their initial state.
  if (!tokens.empty() && tokens.size() != kAllCellsByRow.size()) {
    engine::Log::Warning("{} - block size is not {}", tokens.size(), kAllCellsByRow.size());
  }
  for (size_t i = 0; i < std::min(tokens.size(), kAllCellsByRow.size()); ++i) {
    // Tokens carry no coordinates, so a cell is known by its place in kAllCellsByRow. The writer
    // goes through the same list, and the two must stay in step.
    CellReader(board, kAllCellsByRow[i]).Read(tokens[i]);
  }
}

// "0252:31": start, target, then width and height.
MapDataMovingSlot ParseMovingPart(std::string_view place, std::string_view size) {
  // The example moves from (0,2) to (5,2) with width 3 and height 1. Missing digits become -1 or 0
  // here, and ReadParts decides whether the part is kept.
  MapDataMovingSlot part;
  part.startX = CellAt(place, 0).x;
  part.startY = CellAt(place, 0).y;
  part.targetX = CellAt(place, 2).x;
  part.targetY = CellAt(place, 2).y;
  part.width = DigitAt(size, 0).value_or(0);
  part.height = DigitAt(size, 1).value_or(0);
  return part;
}

// "44:3C": centre, then size and sense.
MapDataRotationSlot ParseRotatingPart(std::string_view place, std::string_view turn) {
  MapDataRotationSlot part;
  part.centerX = CellAt(place, 0).x;
  part.centerY = CellAt(place, 0).y;
  part.size = DigitAt(turn, 0).value_or(0);
  // A sense other than 'C', or none, means counterclockwise. The example gives centre (4,4), size
  // 3, clockwise, and isGrid is false because 3 is odd.
  part.isClockwork = From(turn, 1).starts_with('C');
  part.isGrid = part.size % 2 == 0;
  return part;
}

template <typename Part>
std::vector<Part> ReadParts(std::string_view field, Part (*parse)(std::string_view, std::string_view)) {
  std::vector<Part> parts;
  for (std::string_view text : PartsOf(field, ',')) {
    if (text.empty()) continue;
    const auto items = Split(text, ':');
    // A part without a colon is parsed with an empty second text, so its size comes out as 0.
    const Part part = parse(items[0], items.size() > 1 ? items[1] : "");
    // There cannot be more parts than cells, and the limit keeps an endless list from stalling the board.
    if (part.IsOnBoard() && parts.size() < kAllCells.size()) {
      parts.push_back(part);
    } else {
      WarnSkipped("board part", text);
    }
  }
  return parts;
}

void ReadColorWeights(MapBoardData& board, std::string_view field) {
  const auto weights = PartsOf(field, ',');
  // A short list leaves the later colours at the weights they had; extra entries are dropped.
  for (size_t i = 0; i < std::min(weights.size(), board.dropBlockProb.size()); ++i) {
    ReadWeight(weights[i], board.dropBlockProb[i]);
  }
}

// "40=N1:N2:0:0:0:0:0"
void ReadDropList(MapBoardData& board, std::string_view entry) {
  const BoardPosition cell = CellAt(entry, 0);
  // Entries count only for a cell whose token held "G", because that item creates the list filled
  // here.
  if (!board.dicGeneratorDropBlock.contains(cell)) return;
  const auto codes = Split(From(entry, 3), ':');
  for (int i = 0; i < std::min<int>(codes.size(), MapData::MaxDropList); ++i) {
    // A "0" is skipped but still takes up its index, so in "40=N1:0:N2" the last code goes to
    // index 2.
    if (codes[i] != "0") board.SetGeneratorDropBlock(cell, i, codes[i]);
  }
}

// "42=N1H-10:N0W-5"
void ReadSpecialDropList(MapBoardData& board, std::string_view entry) {
  const BoardPosition cell = CellAt(entry, 0);
  if (!board.dicGeneratorSpecialDropBlock.contains(cell)) return;
  // Offset 3 steps over the cell and the '=', leaving "N1H-10:N0W-5", which gives N1H weight 10
  // and N0W weight 5.
  for (std::string_view item : Split(From(entry, 3), ':')) {
    const auto parts = Split(item, '-');
    const int index = MapDataGeneratorSpecialDrop::GetGeneratorSpecialBlockIndex(parts[0]);
    // The index comes from the code, not from the place in the list. An unknown code or one
    // without a weight is passed over, and the rest are still read.
    if (index < 0 || parts.size() < 2) continue;
    int weight = 0;
    ReadWeight(parts[1], weight);
    board.SetGeneratorSpecialDropBlock(cell, index, parts[0], weight);
  }
}

void ReadDrops(MapBoardData& board, std::string_view field) {
  for (std::string_view entry : PartsOf(field, ',')) {
    // Three characters are just the cell and the '=', with nothing to drop.
    if (entry.size() <= 3) continue;
    if (entry.starts_with("GS|")) {
      // With the prefix cut off, both kinds of entry have the cell at offset 0 and the list at
      // offset 3.
      ReadSpecialDropList(board, From(entry, 3));
    } else {
      ReadDropList(board, entry);
    }
  }
}

// "Tutorial:3,4,3,5"
void ReadTutorial(MapBoardData& board, std::string_view item) {
  const auto parts = Split(item, ':');
  if (parts.size() != 2) return;
  const auto numbers = Split(parts[1], ',');
  if (numbers.size() != 4) return;
  const BoardPosition first(ToInt(numbers[0]), ToInt(numbers[1]));
  const BoardPosition second(ToInt(numbers[2]), ToInt(numbers[3]));
  // Both cells are checked before anything is stored, so a tutorial is taken whole or not at all.
  if (!first.IsOnBoard() || !second.IsOnBoard()) return WarnSkipped("tutorial", item);
  board.tutorial1X = first.x;
  board.tutorial1Y = first.y;
  board.tutorial2X = second.x;
  board.tutorial2Y = second.y;
}

}  // namespace

MapBoardData::MapBoardData(const PacketGameMapData& packetData) {
  ReadRoad(*this, packetData.road);
  ReadCells(*this, packetData.board_data);
  listMovingSlot = ReadParts(packetData.moving, ParseMovingPart);
  listRotationSlot = ReadParts(packetData.rotation, ParseRotatingPart);
  ReadColorWeights(*this, packetData.drop_block_prob);
  ReadDrops(*this, packetData.drop);  // After the cells, which declare the generators.
  // Parameters are separated by '/', since a tutorial has both ':' and ',' inside. Items of other
  // names are ignored.
  for (std::string_view item : PartsOf(packetData.map_param, '/')) {
    if (item.starts_with("Tutorial")) ReadTutorial(*this, item);
  }
}

}  // namespace Fizzgrove
