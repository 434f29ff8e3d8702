#pragma once

#include <array>
#include <compare>

namespace Fizzgrove {

inline constexpr int kBoardSide = 9;  // Cells along each side of a board.
inline constexpr int kChipColorCount = 6;

// A cell: x is the column counted from the left, y the row counted from the bottom.
struct BoardPosition {
  int x = 0;
  int y = 0;

  constexpr BoardPosition() = default;
  constexpr BoardPosition(int column, int row) : x(column), y(row) {}

  constexpr bool IsOnBoard() const { return x >= 0 && x < kBoardSide && y >= 0 && y < kBoardSide; }

  constexpr BoardPosition operator+(BoardPosition step) const { return {x + step.x, y + step.y}; }
  constexpr BoardPosition operator-(BoardPosition step) const { return {x - step.x, y - step.y}; }
  constexpr auto operator<=>(const BoardPosition&) const = default;
};

// Every cell of a board, column by column from the left and each column from the bottom.
inline constexpr auto kAllCells = [] {
  std::array<BoardPosition, kBoardSide * kBoardSide> cells;
  for (int i = 0; i < kBoardSide * kBoardSide; ++i) cells[i] = {i / kBoardSide, i % kBoardSide};
  return cells;
}();

// Every cell of a board, row by row from the bottom and each row from the left.
inline constexpr auto kAllCellsByRow = [] {
  auto cells = kAllCells;
  for (BoardPosition& cell : cells) cell = {cell.y, cell.x};
  return cells;
}();

// A rectangle of cells that reaches right and down from its top-left cell.
struct BoardArea {
  BoardPosition topLeft;
  int width = 0;
  int height = 0;

  constexpr BoardPosition BottomRight() const { return {topLeft.x + width - 1, topLeft.y - height + 1}; }
  constexpr bool IsOnBoard() const {
    return width > 0 && height > 0 && topLeft.IsOnBoard() && BottomRight().IsOnBoard();
  }
  constexpr bool Contains(BoardPosition cell) const {
    return cell.x >= topLeft.x && cell.x <= BottomRight().x && cell.y <= topLeft.y && cell.y >= BottomRight().y;
  }
};

}  // namespace Fizzgrove
