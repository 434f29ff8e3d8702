#include "tools/Behaviours.h"

#include "engine/layout/Layouts.h"

namespace Fizzgrove {

void RegisterToolsBehaviours() { engine::RegisterBehaviours<>(); }

}  // namespace Fizzgrove
