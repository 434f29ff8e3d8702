#pragma once

#include "board/specials/LineBomb.h"

namespace Fizzgrove {

// The line bomb that clears its column.
class ColorVBomb : public LineBomb {
 public:
  ColorVBomb() : LineBomb(Axis::Column) {}
};

}  // namespace Fizzgrove
