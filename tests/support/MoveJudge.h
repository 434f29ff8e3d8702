#pragma once

#include <vector>

#include "frame/Prelude.h"
#include "level/ChipType.h"
#include "level/CollectBlockType.h"
#include "level/Grid.h"

namespace Fizzgrove {

class BlockInterface;
class Slot;

// Estimates what a swap does for the level's goals, from a look at the resting board. It sees what a practised player
// sees: the match, the special that it makes and the specials that it sets off, but not the cascades. One goal piece of
// a large goal is worth about 1.
class MoveJudge {
 public:
  // Looks at the live board.
  MoveJudge();

  // Of dragging the chip at `from` onto its neighbour.
  float Worth(BoardPosition from, BoardPosition to) const;

 private:
  struct Cell {
    bool exists = false;
    ChipType chip = ChipType::None;
    int color = -1;
    bool hasBlock = false;
    bool takesSplash = false;  // Its block is hit by a match beside it,
    int splashColor = -1;      // perhaps only by one of this colour.
    bool isPainted = false;
    float blockWorth = 0;  // Of one hit on the block.
    float placeWorth = 0;  // Of a crush here, whatever the chip.
    int fallToExit = -1;   // Cells that an object here has still to fall; -1 when it would reach no exit.
  };
  class Outcome;

  void Survey(const Slot& slot);
  float WorthOfBlock(const BlockInterface& block, BoardPosition cell) const;
  float WorthOfRockCandy(BoardPosition cell) const;
  void MarkWaysDown();
  void MarkRoad();
  float WorthOfCarrying(BoardPosition from, BoardPosition to) const;

  Grid<Cell> cells_;
};

}  // namespace Fizzgrove
