#pragma once

#include <array>
#include <vector>

#include "board/ScoreType.h"
#include "frame/Prelude.h"
#include "frame/Side.h"
#include "level/BoardPosition.h"

namespace Fizzgrove {

enum class Axis { Row, Column };

// The two ways along a row or a column, in the order in which explosions take them.
constexpr std::array<Side, 2> SidesOf(Axis axis) {
  return axis == Axis::Row ? std::array{Side::Left, Side::Right} : std::array{Side::Top, Side::Bottom};
}

BoardPosition StepsFrom(BoardPosition cell, Side side, int steps);
bool HasJelly(BoardPosition cell);
// The side that an offset points to most; a diagonal draws one of its two.
Side FindRollingDirection(BoardPosition offset);

// The cells within two steps of an area bomb, as offsets. Each inner list is an arm along which jelly is carried.
const std::vector<std::vector<BoardPosition>>& DiamondArms();

// The hit that an explosion deals to each cell that it reaches.
struct Blast {
  static constexpr float kWaveStepSeconds = 0.04f;

  int colorId = -1;
  int subId = -1;
  bool paintsJelly = false;

  // Crushes the chip, block and floor of a cell. False for a cell beyond the edge of the board.
  bool Hit(BoardPosition cell, Side direction = Side::Null) const;
  // The same, but a cell with jelly makes this blast paint from there on.
  void HitCarryingJelly(BoardPosition cell, Side direction);
  // An explosion's last word on its own cell: the block and the floor, not the chip that may have fallen in.
  static void HitOrigin(BoardPosition cell, ScoreType scoreType = ScoreType::ChipCrushByItemBlock);
};

// Runs outwards from `origin`, one cell each way at a time, until both ends have left the board.
Routine Wave(Blast blast, BoardPosition origin, Axis axis);
// The beam of a line bomb, and the flash of an area bomb. A blast without a colour has none.
void ShowLineBlast(int colorId, Axis axis, Vec2 position, float seconds);
void ShowAreaBlast(int colorId, Vec2 position, float seconds);

}  // namespace Fizzgrove
