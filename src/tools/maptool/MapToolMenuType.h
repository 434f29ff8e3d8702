#pragma once

namespace Fizzgrove {

// The tabs of the level editor's main menu. A palette code means something only together with its tab.
enum class MapToolMenuType { Drop, Slot, Direction, Block, Obstacle, Mode, Collect };

}  // namespace Fizzgrove
