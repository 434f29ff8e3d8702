#pragma once

#include <array>
#include <optional>

namespace Fizzgrove {

// The steps from a cell to the far corners of the four 2x2 boxes that contain it.
inline constexpr int kBoxCount = 4;
inline constexpr std::array<int, kBoxCount> kBoxOffsetX{-1, 1, 1, -1};
inline constexpr std::array<int, kBoxCount> kBoxOffsetY{1, -1, 1, -1};

// A match through the cell (x, y), as the board's match detection describes it.
struct Solution {
  int x = 0;
  int y = 0;
  int color = 0;
  int count = 0;      // Chips in the lines; 0 for a match that is only a box.
  int potential = 0;  // Weight for choosing between matches.

  bool h = false;  // A row of three or more passes through the cell.
  bool v = false;  // So does a column.
  int negH = 0;    // Chips of the colour in a chain to the left,
  int posH = 0;    // to the right,
  int negV = 0;    // below
  int posV = 0;    // and above.

  int boxCombinationCount = 0;
  std::array<bool, kBoxCount> boxCombinationPos{};

  int itemBlock33Count = 0;  // 1 when a row and a column cross.
  int itemBlock41Count = 0;  // Lines of exactly four.
  int itemBlock51Count = 0;  // Lines of five or more.

  // Counted only for the computer opponent: cells of the lines with rock candy, without it, and over a bare figure.
  int aiBackStoneCount = 0;
  int aiBackStoneNullCount = 0;
  int aiBackStoneIncludeRescueGingerManCount = 0;
};

// A swap that would stand. The second cell is the one to the right of the first, or the one above it.
struct Move {
  int fromX = 0;
  int fromY = 0;
  int toX = 0;
  int toY = 0;
  int potencial = 0;                 // Of the matches at both cells together.
  std::optional<Solution> solution;  // The stronger match; empty for two specials that mix.
};

}  // namespace Fizzgrove
