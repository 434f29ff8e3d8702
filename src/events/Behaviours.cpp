#include "events/Behaviours.h"

#include "engine/layout/Layouts.h"

namespace Fizzgrove {

void RegisterEventsBehaviours() { engine::RegisterBehaviours<>(); }

}  // namespace Fizzgrove
