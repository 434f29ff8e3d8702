#pragma once

namespace Fizzgrove {

// Makes this folder's behaviours known to the layouts.
void RegisterDataBehaviours();

}  // namespace Fizzgrove
