#pragma once

namespace Fizzgrove {

// The direction in which chips leave a cell.
enum class DropDirection {
  Down,
  Right,
  Left,
  Up,
};

}  // namespace Fizzgrove
