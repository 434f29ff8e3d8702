#pragma once

namespace Fizzgrove {

// The piece of the board's outline at a point where four cells meet. LT, RT, LB and RB are inner corners, the Round
// ones outer corners and the Edge ones their square form; HT to VR are straight; LT_RB and RT_LB join two diagonal
// cells.
enum class BoardOutlineType {
  Null = -1,
  LT,
  RoundLT,
  RT,
  RoundRT,
  LB,
  RoundLB,
  RB,
  RoundRB,
  HT,
  HB,
  VL,
  VR,
  LT_RB,
  RT_LB,
  LT_Edge,
  RT_Edge,
  LB_Edge,
  RB_Edge,
  Max,
};

}  // namespace Fizzgrove
