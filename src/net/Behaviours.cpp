#include "net/Behaviours.h"

#include "engine/layout/Layouts.h"

namespace Fizzgrove {

void RegisterNetBehaviours() { engine::RegisterBehaviours<>(); }

}  // namespace Fizzgrove
