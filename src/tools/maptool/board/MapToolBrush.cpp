#include "tools/maptool/board/MapToolBrush.h"

#include <algorithm>

#include "level/MapData.h"
#include "level/format/LevelText.h"

namespace Fizzgrove {
namespace {

constexpr std::string_view kEraser = "Eraser";
constexpr BoardPosition kUnset{MapBoardData::kAbsent, MapBoardData::kAbsent};
constexpr int kLastStraightRibbon = 2;  // Only the straight pieces, 1 and 2, take a knot.

int NumberAfter(std::string_view prefix, std::string_view code) {
  return LevelText::ToInt(LevelText::From(code, prefix.size()));
}

void Flip(bool& flag) { flag = !flag; }

// Empties a layer that holds anything, and else puts the number there. True when it did the latter.
bool ToggleNumber(int& layer, int number) {
  layer = layer > 0 ? 0 : number;
  return layer > 0;
}

// One touch on one cell.
class CellEdit {
 public:
  CellEdit(MapBoardData& board, BoardPosition cell) : board_(board), cell_(cell) {}

  void Apply(MapToolMenuType tab, std::string_view code) {
    if (code == "SLOT") return ChangeNull();
    if (code == "Tutorial") return ToggleTutorial();
    // Anything else would be lost with the save, and most of it would not even be seen on a missing cell.
    if (!board_.slots[cell_]) return;
    if (tab == MapToolMenuType::Collect) return ApplyFigure(code);
    switch (tab) {
      case MapToolMenuType::Slot: return ApplyTile(code);
      case MapToolMenuType::Direction: return ApplyFitting(code);
      case MapToolMenuType::Block: return ApplyChip(code);
      case MapToolMenuType::Obstacle: return ApplyObstacle(code);
      default: return;
    }
  }

  void Clear() {
    ApplyChip(kEraser);
    RemoveObs();
    RemoveThreads();
    board_.RemoveRescueBear(cell_.x, cell_.y);
    board_.RemoveGeneratorDropList(cell_);
    board_.RemoveGeneratorSpecialDropList(cell_);
    board_.RemoveRail(cell_.x, cell_.y);
    board_.tunnel[cell_] = board_.rockCandyTile[cell_] = 0;
    board_.bringDownGenerator[cell_] = board_.bringDownGoal[cell_] = false;
    board_.jellyTile[cell_] = board_.wallsH[cell_] = board_.wallsV[cell_] = false;
  }

 private:
  // The level text cannot give a missing cell its tiles, walls, generator or the figure anchored on it (its token is
  // read as "0" alone), so they go with the cell rather than be lost by the save, most of them unseen.
  void ChangeNull() {
    Flip(board_.slots[cell_]);
    if (board_.slots[cell_]) return;
    board_.RemoveMovingSlot(cell_.x, cell_.y);
    board_.RemoveRotationSlot(cell_.x, cell_.y);
    board_.RemoveRescueBear(cell_.x, cell_.y);
    board_.RemoveGeneratorDropList(cell_);
    board_.RemoveGeneratorSpecialDropList(cell_);
    board_.rockCandyTile[cell_] = 0;
    board_.jellyTile[cell_] = board_.milkTile[cell_] = board_.wallsH[cell_] = board_.wallsV[cell_] = false;
    if (MapData::IsNumberChocolate(board_.blocks[cell_])) RemoveObs();  // It would leave a gap in the order.
  }

  void ApplyTile(std::string_view code) {
    if (code == "J") Flip(board_.jellyTile[cell_]);
    if (code == "MK") Flip(board_.milkTile[cell_]);
    if (code == "B1" || code == "B2") {
      const int level = NumberAfter("B", code);
      board_.rockCandyTile[cell_] = board_.rockCandyTile[cell_] == level ? 0 : level;
    }
  }

  void ApplyFitting(std::string_view code) {
    if (code == kEraser) return RemoveThreads();
    if (code == "G" || code == "GS") return ToggleGenerator(code == "GS");
    if (code == "GateEnter") return Mark(board_.gateEnterX, board_.gateEnterY, cell_);
    if (code == "GateExit") return Mark(board_.gateExitX, board_.gateExitY, cell_);
    if (code == "BDS" || code == "BDE") return ToggleBringDown(code == "BDS");
    if (code == "Safe") return Flip(board_.safeObsSlot[cell_]);
    if (code.starts_with('D')) return SetGravity(code);
    if (code.starts_with("RI")) ToggleNumber(board_.railImage[cell_], NumberAfter("RI", code));
    if (code.starts_with("TN")) ToggleNumber(board_.tunnel[cell_], NumberAfter("TN", code));
    ApplyThread(code);
  }

  // Ribbons and yarn take the place of an obstacle, and carry knots and buttons.
  void ApplyThread(std::string_view code) {
    int& ribbon = board_.ribbon[cell_];
    bool& yarn = board_.yarn[cell_];
    if (code.starts_with("RBN")) {
      board_.knot[cell_] = 0;
      if (ToggleNumber(ribbon, NumberAfter("RBN", code))) RemoveObs();
    } else if (code.starts_with("KNOT.")) {
      ToggleNumber(board_.knot[cell_], ribbon > 0 && ribbon <= kLastStraightRibbon ? NumberAfter("KNOT.", code) : 0);
    } else if (code == "YARN") {
      board_.clothButton[cell_] = 0;
      Flip(yarn);
      if (yarn) RemoveObs();
    } else if (code.starts_with("CBTN.")) {
      ToggleNumber(board_.clothButton[cell_], yarn ? NumberAfter("CBTN.", code) : 0);
    }
  }

  void RemoveThreads() {
    if (board_.yarn[cell_] || board_.ribbon[cell_] > 0) RemoveObs();
    board_.ribbon[cell_] = board_.knot[cell_] = board_.clothButton[cell_] = 0;
    board_.yarn[cell_] = false;
  }

  // Either code takes away a generator of either kind.
  void ToggleGenerator(bool isSpecial) {
    if (board_.dicGeneratorDropBlock.contains(cell_) || board_.dicGeneratorSpecialDropBlock.contains(cell_)) {
      board_.RemoveGeneratorDropList(cell_);
      board_.RemoveGeneratorSpecialDropList(cell_);
    } else if (isSpecial) {
      board_.AddGeneratorSpecialDropList(cell_);
    } else {
      board_.AddGeneratorDropList(cell_);
    }
  }

  // A start mark replaces an end mark; in every other case a mark that is there goes.
  void ToggleBringDown(bool isStart) {
    const bool removes = board_.bringDownGenerator[cell_] || (board_.bringDownGoal[cell_] && !isStart);
    board_.bringDownGenerator[cell_] = !removes && isStart;
    board_.bringDownGoal[cell_] = !removes && !isStart;
  }

  void SetGravity(std::string_view code) {
    constexpr std::array<std::string_view, 4> kCodes = {"DD", "DR", "DL", "DU"};  // In the order of DropDirection.
    const auto found = std::ranges::find(kCodes, code.substr(0, 2));
    if (found == kCodes.end()) return;
    board_.dropDirection[cell_] = static_cast<DropDirection>(found - kCodes.begin());
    board_.dropLock[cell_] = code.substr(2) == "L";
  }

  static void Mark(int& x, int& y, BoardPosition cell) {
    x = cell.x;
    y = cell.y;
  }

  // A board has two tutorial cells at most.
  void ToggleTutorial() {
    const auto replace = [this](BoardPosition from, BoardPosition to) {
      const bool isFirst = BoardPosition(board_.tutorial1X, board_.tutorial1Y) == from;
      const bool isSecond = !isFirst && BoardPosition(board_.tutorial2X, board_.tutorial2Y) == from;
      if (isFirst) Mark(board_.tutorial1X, board_.tutorial1Y, to);
      if (isSecond) Mark(board_.tutorial2X, board_.tutorial2Y, to);
      return isFirst || isSecond;
    };
    if (!replace(cell_, kUnset)) replace(kUnset, cell_);
  }

  void ApplyChip(std::string_view code) {
    if (!MapData::IsBlockTypeIncludingChip(board_.blocks[cell_])) RemoveObs();
    const ChipType type = code == kEraser ? ChipType::None : MapData::GetChipTypeFromString(code);
    board_.SetChip(cell_.x, cell_.y, type, MapData::GetChipColorFromString(code));
  }

  // On a different obstacle, the first touch only takes that away.
  void ApplyObstacle(std::string_view code) {
    RemoveThreads();
    if (code == "WH") return Flip(board_.wallsH[cell_]);
    if (code == "WV") return Flip(board_.wallsV[cell_]);
    const IBlockType type = code == kEraser ? IBlockType::None : MapData::GetBlockTypeFromString(code);
    if (board_.blocks[cell_] == type) return;
    if (board_.blocks[cell_] != IBlockType::None) return RemoveObs();
    board_.SetBlock(cell_.x, cell_.y, type);
    if (MapData::IsNumberChocolate(type)) AddNumberChocolateInOrder();
  }

  void RemoveObs() {
    if (MapData::IsNumberChocolate(board_.blocks[cell_])) DeleteNumberChocolateInOrder();
    board_.SetBlock(cell_.x, cell_.y, IBlockType::None);
  }

  // Number chocolates are numbered from 1 without gaps, in the order in which they were placed.
  int FindMaxInOrder() const {
    int highest = 0;
    for (const BoardPosition cell : kAllCells) highest = std::max(highest, board_.inOrder[cell]);
    return highest;
  }

  void AddNumberChocolateInOrder() { board_.inOrder[cell_] = FindMaxInOrder() + 1; }

  void DeleteNumberChocolateInOrder() {
    const int deleted = std::exchange(board_.inOrder[cell_], 0);
    if (deleted <= 0) return;
    for (const BoardPosition cell : kAllCells) {
      if (board_.inOrder[cell] > deleted) --board_.inOrder[cell];
    }
  }

  // A figure that reaches beyond the board could not be read back, so it is not placed.
  void ApplyFigure(std::string_view code) {
    if (code == kEraser) return board_.RemoveRescueBear(cell_.x, cell_.y);
    if (!code.starts_with("RB")) return;
    const BoardArea figure{cell_, LevelText::DigitAt(code, 2).value_or(0), LevelText::DigitAt(code, 3).value_or(0)};
    if (figure.IsOnBoard()) board_.SetRescueBear(cell_.x, cell_.y, figure.width, figure.height);
  }

  MapBoardData& board_;
  BoardPosition cell_;
};

}  // namespace

void MapToolBrush::Apply(MapBoardData& board, BoardPosition cell, MapToolMenuType tab, std::string_view code) {
  if (code == "Rail") return LinkRail(board, cell);
  CellEdit(board, cell).Apply(tab, code);
}

void MapToolBrush::Clear(MapBoardData& board, BoardPosition cell) {
  if (selectedRailPosition == cell) selectedRailPosition.reset();
  CellEdit(board, cell).Clear();
}

void MapToolBrush::LinkRail(MapBoardData& board, BoardPosition cell) {
  const std::optional<BoardPosition> from = std::exchange(selectedRailPosition, std::nullopt);
  if (from && from != cell) {
    if (!board.slots[*from]) return;  // The cell has gone since, or was on another board.
    board.SetRailNextPosition(from->x, from->y, cell.x, cell.y);
  } else if (from || board.rail[cell] || !board.slots[cell]) {
    board.RemoveRail(cell.x, cell.y);
  } else {
    selectedRailPosition = cell;
  }
}

}  // namespace Fizzgrove
