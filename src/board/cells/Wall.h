#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// A wall on the top edge (`h`) or the right edge of the cell (x, y). All that it does is cut links between cells.
class Wall : public Behaviour {
 public:
  bool h = false;
  int x = 0;
  int y = 0;

  // Cuts the straight link and two diagonal ones. A wall that lacks one of its two cells destroys itself.
  virtual void Initialize();

 protected:
  bool CutStraightLink();
};

// A wall that leaves the diagonal links alone.
class DropWall : public Wall {
 public:
  void Initialize() override { CutStraightLink(); }
};

}  // namespace Fizzgrove
