#include "ads/Behaviours.h"

#include "engine/layout/Layouts.h"

namespace Fizzgrove {

void RegisterAdsBehaviours() { engine::RegisterBehaviours<>(); }

}  // namespace Fizzgrove
