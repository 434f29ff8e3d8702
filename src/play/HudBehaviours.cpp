#include "play/Behaviours.h"

#include "engine/layout/Layouts.h"

namespace Fizzgrove {

void RegisterHudBehaviours() { engine::RegisterBehaviours<>(); }

}  // namespace Fizzgrove
