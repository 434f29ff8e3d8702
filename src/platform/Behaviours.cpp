#include "platform/Behaviours.h"

#include "engine/layout/Layouts.h"

namespace platform {

void RegisterPlatformBehaviours() { engine::RegisterBehaviours<>(); }

}  // namespace platform
