#include "data/Behaviours.h"

#include "engine/layout/Layouts.h"

namespace Fizzgrove {

void RegisterDataBehaviours() { engine::RegisterBehaviours<>(); }

}  // namespace Fizzgrove
