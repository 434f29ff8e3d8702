#pragma once

#include <array>
#include <numeric>

#include "level/CollectBlockType.h"

namespace Fizzgrove {

// One count for each kind of goal piece, read by the kind or by its number.
struct GoalCounts : std::array<int, kCollectBlockTypeCount> {
  using array::operator[];
  int& operator[](CollectBlockType kind) { return at(static_cast<int>(kind)); }
  int operator[](CollectBlockType kind) const { return at(static_cast<int>(kind)); }

  int Total() const { return std::accumulate(begin(), end(), 0); }
};

}  // namespace Fizzgrove
