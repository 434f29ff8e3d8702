#include "platform/Behaviours.h"

#include "engine/layout/Layouts.h"
#include "platform/console/DebugConsole.h"
#include "platform/mediation/SampleAdScreen.h"
#include "platform/store/StoreSheet.h"

namespace platform {

void RegisterPlatformBehaviours() { engine::RegisterBehaviours<DebugConsole, SampleAdScreen, StoreSheet>(); }

}  // namespace platform
