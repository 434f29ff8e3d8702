#pragma once

namespace Fizzgrove {

// Makes this folder's behaviours known to the layouts.
void RegisterNetBehaviours();

}  // namespace Fizzgrove
