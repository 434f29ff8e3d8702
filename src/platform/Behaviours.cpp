#include "platform/Behaviours.h"

#include "engine/layout/Layouts.h"
#include "platform/mediation/SampleAdScreen.h"

namespace platform {

void RegisterPlatformBehaviours() { engine::RegisterBehaviours<SampleAdScreen>(); }

}  // namespace platform
