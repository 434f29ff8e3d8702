#pragma once

namespace Fizzgrove {

// Makes this folder's behaviours known to the layouts.
void RegisterBoardBehaviours();
// The blocks, specials, combinations and their effects.
void RegisterPieceBehaviours();

}  // namespace Fizzgrove
