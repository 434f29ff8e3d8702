#pragma once

#include <optional>
#include <string_view>

#include "level/BoardPosition.h"
#include "tools/maptool/MapToolMenuType.h"

namespace Fizzgrove {

class MapBoardData;

// What the designer's touch does to a cell of a board. Most codes toggle: the second touch takes away what the first
// has put there. It needs no scene.
class MapToolBrush {
 public:
  // A rail takes two touches. This is the cell of the first, until the second gives its target.
  std::optional<BoardPosition> selectedRailPosition;

  void Apply(MapBoardData& board, BoardPosition cell, MapToolMenuType tab, std::string_view code);
  // Takes away all but the cell's being there, its milk, safe mark, gravity, gates, tutorial mark and parts.
  void Clear(MapBoardData& board, BoardPosition cell);

 private:
  void LinkRail(MapBoardData& board, BoardPosition cell);
};

}  // namespace Fizzgrove
