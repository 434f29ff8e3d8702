#pragma once

namespace Fizzgrove {

// A direction from a cell. Top is y + 1 and Right is x + 1.
enum class Side { Null, Top, Bottom, Right, Left, TopRight, TopLeft, BottomRight, BottomLeft };

}  // namespace Fizzgrove
