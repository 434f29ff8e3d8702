#pragma once

namespace Fizzgrove {

// Makes this folder's behaviours known to the layouts.
void RegisterPlayBehaviours();
// The HUD and the level popups.
void RegisterHudBehaviours();

}  // namespace Fizzgrove
