#pragma once

#include "frame/Utils.h"
#include "level/BoardPosition.h"

namespace Fizzgrove {

constexpr BoardPosition StepOf(Side side) { return {Utils::SideOffsetX(side), Utils::SideOffsetY(side)}; }
inline Vec2 VectorOf(Side side) { return Vec2(Utils::SideOffsetX(side), Utils::SideOffsetY(side)); }

// The rotation that makes a picture which is drawn facing down face that side.
inline float TurnTowards(Side side) { return AngleOf(VectorOf(side)) + 90; }

}  // namespace Fizzgrove
