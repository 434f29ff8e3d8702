#include "play/Behaviours.h"

#include "engine/layout/Layouts.h"

namespace Fizzgrove {

void RegisterPlayBehaviours() { engine::RegisterBehaviours<>(); }

}  // namespace Fizzgrove
