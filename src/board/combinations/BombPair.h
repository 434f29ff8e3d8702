#pragma once

#include <algorithm>

#include "level/ChipType.h"

namespace Fizzgrove {

// Two kinds of chip, in no order.
struct BombPair {
  ChipType a = ChipType::None;
  ChipType b = ChipType::None;

  constexpr bool operator==(const BombPair& other) const { return std::minmax(a, b) == std::minmax(other.a, other.b); }
};

}  // namespace Fizzgrove
