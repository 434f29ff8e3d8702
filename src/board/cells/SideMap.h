#pragma once

#include <array>

#include "frame/Side.h"

namespace Fizzgrove {

// One value for each side of a cell.
template <typename T>
class SideMap {
 public:
  T& operator[](Side side) { return values_.at(static_cast<size_t>(side)); }
  const T& operator[](Side side) const { return values_.at(static_cast<size_t>(side)); }

 private:
  std::array<T, static_cast<size_t>(Side::BottomLeft) + 1> values_{};
};

}  // namespace Fizzgrove
