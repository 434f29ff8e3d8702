#include "data/Behaviours.h"

#include "data/PlayerDataManager.h"
#include "data/ZNTimer.h"

namespace Fizzgrove {

void RegisterDataBehaviours() { RegisterBehaviours<PlayerDataManager, ZNTimer>(); }

}  // namespace Fizzgrove
