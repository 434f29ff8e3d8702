// How the boards of a digging level are stacked into one grid and scrolled into view.
#include <algorithm>

#include "level/MapData.h"

namespace Fizzgrove {

// Directions 1 to 4 mean up, down, right and left. Any other number gives a zero step, which the
// other methods take as no scrolling.
BoardPosition MapData::GetDiggingDirectionXYDelta() const {
  constexpr BoardPosition kSteps[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  const bool isKnown = diggingScrollDirection >= 1 && diggingScrollDirection <= std::ssize(kSteps);
  return isKnown ? kSteps[diggingScrollDirection - 1] : BoardPosition();
}

void MapData::SetWidthDigAndHeightDig() {
  const BoardPosition step = GetDiggingDirectionXYDelta();
  if (step == BoardPosition()) return;
  // Board 0 is the visible one and is not stacked. Three boards with a vertical step make a grid
  // one board wide and two high.
  const int hiddenBoards = std::max(0, SubMapCount() - 1);
  widthDig = MaxWidth * (step.x != 0 ? hiddenBoards : 1);
  heightDig = MaxHeight * (step.y != 0 ? hiddenBoards : 1);
}

void MapData::InitForDiggingMode() {
  SetWidthDigAndHeightDig();
  const BoardPosition step = GetDiggingDirectionXYDelta();
  if (step == BoardPosition()) return;

  // The second board lies at the end of the grid that reaches the visible board first.
  const auto originOf = [&](int board) {
    // With four boards and a positive step, board 1 gets place 2 and board 3 gets place 0; with a
    // negative step the order is reversed.
    const int place = step.x + step.y > 0 ? SubMapCount() - 1 - board : board - 1;
    return step.x != 0 ? BoardPosition(place * MaxWidth, 0) : BoardPosition(0, place * MaxHeight);
  };
  // Taking the layer as a member pointer lets one function stack grids of different value types.
  const auto stack = [&]<typename T>(Grid<T> MapBoardData::*layer) {
    Grid<T> stacked(widthDig, heightDig);
    for (int board = 1; board < SubMapCount(); ++board) {
      for (BoardPosition cell : kAllCells) stacked[originOf(board) + cell] = (*listBoardData[board].*layer)[cell];
    }
    return stacked;
  };
  blocksDig = stack(&MapBoardData::blocks);
  chipsDig = stack(&MapBoardData::chips);
  tunnelDig = stack(&MapBoardData::tunnel);
  dropDirectionDig = stack(&MapBoardData::dropDirection);
  dropLockDig = stack(&MapBoardData::dropLock);
  rockCandyTileDig = stack(&MapBoardData::rockCandyTile);
  powerUpsDig = stack(&MapBoardData::powerUps);
  param1Dig = stack(&MapBoardData::param1);
  param2Dig = stack(&MapBoardData::param2);

  // This must follow the stacking of the blocks, because it overwrites those in cells without a
  // slot.
  const Grid<bool> exists = stack(&MapBoardData::slots);
  for (int x = 0; x < widthDig; ++x) {
    for (int y = 0; y < heightDig; ++y) {
      if (!exists(x, y)) blocksDig(x, y) = IBlockType::DiggingBlank;
    }
  }
}

bool MapData::DigCheckLastLine(int x, int y) const {
  const BoardPosition cell(x, y);
  // Looks one cell against the step: when scrolling up, only row 0 has its neighbour off the
  // board. A zero step never matches.
  return cell.IsOnBoard() && !(cell - GetDiggingDirectionXYDelta()).IsOnBoard();
}

BoardPosition MapData::TransformXYConsiderCurrentLineDataIndex(int x, int y) const {
  const BoardPosition step = GetDiggingDirectionXYDelta();
  // The line index counts from 1 at the end next to the visible board, so a positive step counts
  // back from the far edge.
  if (step.x != 0) x = step.x > 0 ? widthDig - currentLineDataIndex : currentLineDataIndex - 1;
  if (step.y != 0) y = step.y > 0 ? heightDig - currentLineDataIndex : currentLineDataIndex - 1;
  return {x, y};
}

BoardPosition MapData::TransformXYToBoardDataXY(int digX, int digY) const {
  const BoardPosition step = GetDiggingDirectionXYDelta();
  // Drops the whole boards before the cell: with boards nine high, row 11 becomes row 2.
  return {step.x != 0 ? digX % MaxWidth : digX, step.y != 0 ? digY % MaxHeight : digY};
}

}  // namespace Fizzgrove
