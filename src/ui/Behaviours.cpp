#include "ui/Behaviours.h"

#include "engine/layout/Layouts.h"

namespace Fizzgrove {

void RegisterUiBehaviours() { engine::RegisterBehaviours<>(); }

}  // namespace Fizzgrove
