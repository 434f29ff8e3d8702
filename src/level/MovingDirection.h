#pragma once

namespace Fizzgrove {

// The direction in which a moving board part leaves its start.
enum class MovingDirection {
  None = -1,
  Right,
  Up,
  Left,
  Down,
};

}  // namespace Fizzgrove
