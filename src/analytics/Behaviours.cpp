#include "analytics/Behaviours.h"

#include "engine/layout/Layouts.h"

namespace Fizzgrove {

void RegisterAnalyticsBehaviours() { engine::RegisterBehaviours<>(); }

}  // namespace Fizzgrove
