/*
 * Registers the player data manager, the save trouble notice and the timer in one call.
 */
#include "data/Behaviours.h"

#include "data/PlayerDataManager.h"
#include "data/SaveTroubleNotice.h"
#include "data/ZNTimer.h"

namespace Fizzgrove {

void RegisterDataBehaviours() { RegisterBehaviours<PlayerDataManager, SaveTroubleNotice, ZNTimer>(); }

}  // namespace Fizzgrove
