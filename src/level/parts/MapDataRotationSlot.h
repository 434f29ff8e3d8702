#pragma once

#include "level/parts/MapDataBoardPart.h"

namespace Fizzgrove {

// A square of cells that turns by a quarter about its centre.
struct MapDataRotationSlot : MapDataBoardPart {
  int centerX = 0;
  int centerY = 0;
  int size = 1;
  bool isClockwork = true;
  bool isGrid = false;  // It turns about the lower-left corner of the centre cell, as even sizes must.

  BoardArea Area() const override { return {{centerX - size / 2, centerY + size / 2 - (isGrid ? 1 : 0)}, size, size}; }
  bool IsOnBoard() const { return Area().IsOnBoard(); }

  std::string GetJsonFormat() const override;
};

}  // namespace Fizzgrove
