// Writes the texts of a board row. Stored levels depend on every byte, the order of a cell's items included.
#include <fmt/format.h>

#include "frame/Utils.h"
#include "level/MapData.h"
#include "level/format/LevelText.h"

namespace Fizzgrove {
namespace {

// Collects the items of one cell's token.
class CellWriter {
 public:
  // Keeps a reference to the board, so the board must outlive the writer.
  CellWriter(const MapBoardData& board, BoardPosition cell) : board_(board), cell_(cell) {}

  std::string Write(GoalTarget mode) {
    const bool exists = board_.slots[cell_];
    // An absent cell starts with "0" and can still be followed by tiles and walls, as in "0:WH".
    // The items that need a real cell are left out.
    token_ = exists ? MainItem() : "0";
    if (exists) {
      AddGenerator();
      AddGravity();
      AddCoveringBlock();
      AddFigure();
    }
    AddTiles();
    if (exists) {
      // The marks depend on the goal, so the same board can give different texts for different
      // modes.
      if (MapData::KeepsBringDownMarks(mode)) AddBringDownMark();
      AddRail();
      AddIf(board_.safeObsSlot[cell_], "SAFE");
      AddIf(board_.tunnel[cell_] > 0, fmt::format("TN{}", board_.tunnel[cell_]));
      // The reader finds the parts by position, which is why the number is padded to two digits:
      // ribbon 7 with knot 2 must be "RBN07.2".
      AddIf(board_.ribbon[cell_] > 0, fmt::format("RBN{:02}{}", board_.ribbon[cell_], Suffix(board_.knot[cell_])));
      AddIf(board_.yarn[cell_], "YARN" + Suffix(board_.clothButton[cell_]));
    }
    AddIf(board_.wallsH[cell_], "WH");
    AddIf(board_.wallsV[cell_], "WV");
    return token_;
  }

 private:
  // Zero means no knot or button and writes nothing, not ".0".
  static std::string Suffix(int number) { return number > 0 ? fmt::format(".{}", number) : ""; }

  void Add(std::string_view item) { token_.append(":").append(item); }
  void AddIf(bool condition, std::string_view item) {
    if (condition) Add(item);
  }

  std::string MainItem() const {
    const IBlockType block = board_.blocks[cell_];
    // No block, a ribbon and a block that includes a chip all fall through to the chip, which
    // would otherwise be lost from the main item.
    if (block != IBlockType::None && block != IBlockType::Ribbon && !MapData::IsBlockTypeIncludingChip(block)) {
      const std::string code = MapData::GetBlockJsonFormat(block);
      // The order has to follow the code directly, as in "O13.2:5", because the reader takes it
      // from the second item.
      return MapData::IsNumberChocolate(block) ? fmt::format("{}:{}", code, board_.inOrder[cell_]) : code;
    }
    const int chip = board_.chips[cell_];
    // "E" and "R" have no place for a power-up, so a chip that has one goes through the chip
    // format even if its colour is empty or random.
    if (board_.powerUps[cell_] == Powerup::None) {
      if (chip == MapBoardData::kNoChip) return "E";
      if (chip == MapBoardData::kRandomChip) return "R";
    }
    return MapData::GetChipJsonFormat(MapData::GetChipTypeFromPower(board_.powerUps[cell_]), chip);
  }

  void AddGenerator() {
    // A cell with both lists is written as "GS" alone.
    if (board_.dicGeneratorSpecialDropBlock.contains(cell_)) return Add("GS");
    AddIf(board_.dicGeneratorDropBlock.contains(cell_), "G");
  }

  void AddGravity() {
    constexpr std::string_view kLetters = "DRLU";  // In the order of DropDirection.
    const DropDirection direction = board_.dropDirection[cell_];
    const bool isLocked = board_.dropLock[cell_];
    // Unlocked downward gravity is the default and is left out. A lock forces the item even for
    // Down, giving "DDL", while an unlocked pull to the right gives "DR".
    if (direction == DropDirection::Down && !isLocked) return;
    Add(fmt::format("D{}{}", kLetters[static_cast<int>(direction)], isLocked ? "L" : ""));
  }

  // The reader takes a pastry bag's parameters only from an item after the main one.
  void AddCoveringBlock() {
    const IBlockType block = board_.blocks[cell_];
    AddIf(block == IBlockType::ChocolateJail, MapData::GetBlockJsonFormat(block));
    // One parameter other than 0 is enough to write both, so 2 and 0 give "O6.2.0" and the zero is
    // not read back as the default of 1.
    if (block == IBlockType::PastryBag && (board_.param1[cell_] != 0 || board_.param2[cell_] != 0)) {
      Add(fmt::format("{}.{}.{}", MapData::GetBlockJsonFormat(block), board_.param1[cell_], board_.param2[cell_]));
    }
  }

  void AddFigure() {
    const RescueGingerManSize size = board_.rescueGinerManSize[cell_];
    if (size == RescueGingerManSize::Null) return;
    // Width comes first: Size2x4 is written "RB24", which the reader splits by position.
    Add(fmt::format("RB{}{}", Utils::GetRescueGingerManSizeWidth(size), Utils::GetRescueGingerManSizeHeight(size)));
  }

  void AddTiles() {
    // AddIf gets its text ready made, so the number is formatted even when the layer is 0 and the
    // item is dropped.
    AddIf(board_.rockCandyTile[cell_] > 0, fmt::format("B{}", board_.rockCandyTile[cell_]));
    AddIf(board_.jellyTile[cell_], "J");
    AddIf(board_.milkTile[cell_], "MK");
  }

  void AddBringDownMark() {
    // The generator mark wins when a cell is both generator and goal.
    if (board_.bringDownGenerator[cell_]) return Add("BDS");
    AddIf(board_.bringDownGoal[cell_], "BDE");
  }

  void AddRail() {
    const BoardPosition* next = board_.dicRailNextPosition.Find(cell_);
    if (!next) return;
    const int picture = board_.railImage[cell_];
    // Each coordinate is one digit and the picture two, so a next cell of (3,4) with picture 5
    // gives "RAIL3405". The reader accepts a picture only at this length.
    Add(fmt::format("RAIL{}{}{}", next->x, next->y, picture > 0 ? fmt::format("{:02}", picture) : ""));
  }

  const MapBoardData& board_;
  BoardPosition cell_;
  std::string token_;
};

template <typename List>
std::string WriteLists(const PositionMap<List>& lists) {
  std::vector<std::string> texts;
  // Lists come out in the order in which their cells were first added, which PositionMap
  // preserves.
  for (const auto& [cell, list] : lists) texts.push_back(list.GetJsonFormat());
  return LevelText::JoinFilled(texts, ',');
}

template <typename Part>
std::string WriteParts(const std::vector<Part>& parts) {
  std::vector<std::string> texts;
  for (const Part& part : parts) texts.push_back(part.GetJsonFormat());
  return LevelText::JoinFilled(texts, ',');
}

}  // namespace

std::string MapBoardData::GetSlotInfoJsonFormat(int x, int y, GoalTarget goalTarget) const {
  return CellWriter(*this, {x, y}).Write(goalTarget);
}

std::string MapBoardData::GetBoardJsonFormat(GoalTarget goalTarget) const {
  std::vector<std::string> tokens;
  // The position of a token is all that ties it to its cell, so this order must match the one in
  // ReadCells.
  for (auto [x, y] : kAllCellsByRow) tokens.push_back(GetSlotInfoJsonFormat(x, y, goalTarget));
  return fmt::format("{}", fmt::join(tokens, ","));
}

std::string MapBoardData::GetRoadJsonFormat() const {
  // Nothing separates x from y, so each must be a single digit for ReadGate to accept the
  // two-character item.
  return fmt::format("{}{}:{}{}", gateEnterX, gateEnterY, gateExitX, gateExitY);
}

std::string MapBoardData::GetGeneratorDropJsonFormat() const { return WriteLists(dicGeneratorDropBlock); }

std::string MapBoardData::GetGeneratorSpecialDropJsonFormat() const { return WriteLists(dicGeneratorSpecialDropBlock); }

std::string MapBoardData::GetDropBlockProbJsonFormat() const {
  return fmt::format("{}", fmt::join(dropBlockProb, ","));
}

std::string MapBoardData::GetMovingJsonFormat() const { return WriteParts(listMovingSlot); }

std::string MapBoardData::GetRotaitonJsonFormat() const { return WriteParts(listRotationSlot); }

std::string MapBoardData::GetMapParamJsonFormat() const {
  // Without a tutorial the text is empty rather than a row of unset coordinates.
  return HasTutorial() ? fmt::format("Tutorial:{},{},{},{}", tutorial1X, tutorial1Y, tutorial2X, tutorial2Y) : "";
}

}  // namespace Fizzgrove
