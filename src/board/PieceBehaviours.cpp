#include "board/Behaviours.h"

#include "engine/layout/Layouts.h"

namespace Fizzgrove {

void RegisterPieceBehaviours() { engine::RegisterBehaviours<>(); }

}  // namespace Fizzgrove
