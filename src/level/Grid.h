#pragma once

#include <cstddef>
#include <vector>

#include "level/BoardPosition.h"

namespace Fizzgrove {

// One value for each cell, read as `grid(x, y)` or `grid[position]`. It is the size of a board unless told otherwise.
// A cell outside the grid throws std::out_of_range; `ValueOr` is for places where that is expected.
template <typename T>
class Grid {
 public:
  Grid() : Grid(kBoardSide, kBoardSide) {}
  Grid(int width, int height, T value = T()) : width_(width), height_(height), cells_(width * height, Cell{value}) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

  T& operator()(int x, int y) { return cells_.at(IndexOf(x, y)).value; }
  const T& operator()(int x, int y) const { return cells_.at(IndexOf(x, y)).value; }
  T& operator[](BoardPosition cell) { return (*this)(cell.x, cell.y); }
  const T& operator[](BoardPosition cell) const { return (*this)(cell.x, cell.y); }
  T ValueOr(int x, int y, T outside = T()) const { return Contains(x, y) ? (*this)(x, y) : outside; }

  void Fill(T value) { cells_.assign(cells_.size(), Cell{value}); }
  bool operator==(const Grid&) const = default;

 private:
  // Wrapped so that a grid of bools hands out real references.
  struct Cell {
    T value;
    bool operator==(const Cell&) const = default;
  };

  size_t IndexOf(int x, int y) const { return Contains(x, y) ? x * height_ + y : cells_.size(); }

  int width_;
  int height_;
  std::vector<Cell> cells_;
};

}  // namespace Fizzgrove
