#pragma once

#include "board/specials/LineBomb.h"

namespace Fizzgrove {

// The line bomb that clears its row.
class ColorHBomb : public LineBomb {
 public:
  ColorHBomb() : LineBomb(Axis::Row) {}
};

}  // namespace Fizzgrove
