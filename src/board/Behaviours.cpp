#include "board/Behaviours.h"

#include "engine/layout/Layouts.h"

namespace Fizzgrove {

void RegisterBoardBehaviours() { engine::RegisterBehaviours<>(); }

}  // namespace Fizzgrove
