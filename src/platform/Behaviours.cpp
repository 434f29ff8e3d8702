#include "platform/Behaviours.h"

#include "engine/layout/Layouts.h"
#include "platform/mediation/SampleAdScreen.h"
#include "platform/store/StoreSheet.h"

namespace platform {

void RegisterPlatformBehaviours() { engine::RegisterBehaviours<SampleAdScreen, StoreSheet>(); }

}  // namespace platform
