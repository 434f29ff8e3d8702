#pragma once

namespace platform {

// Makes this folder's behaviours known to the layouts.
void RegisterPlatformBehaviours();

}  // namespace platform
