#include "frame/Behaviours.h"

#include "engine/layout/Layouts.h"

namespace Fizzgrove {

void RegisterFrameBehaviours() { engine::RegisterBehaviours<>(); }

}  // namespace Fizzgrove
