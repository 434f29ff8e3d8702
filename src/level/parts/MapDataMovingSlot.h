#pragma once

#include "level/parts/MapDataBoardPart.h"

namespace Fizzgrove {

// A rectangle of cells that shuttles between two places. Both places are given by their top-left cell.
struct MapDataMovingSlot : MapDataBoardPart {
  int startX = 0;
  int startY = 0;
  int targetX = 0;
  int targetY = 0;
  int width = 1;
  int height = 1;
  bool isMoveReverse = false;  // The part is at its target and moves back next.

  BoardArea StartArea() const { return {{startX, startY}, width, height}; }
  BoardArea TargetArea() const { return {{targetX, targetY}, width, height}; }
  BoardArea Area() const override { return isMoveReverse ? TargetArea() : StartArea(); }
  bool IsOnBoard() const { return StartArea().IsOnBoard() && TargetArea().IsOnBoard(); }

  void InitForGamePlay() override;
  void MoveEndGamePlay() override { isMoveReverse = !isMoveReverse; }

  std::string GetJsonFormat() const override;
};

}  // namespace Fizzgrove
