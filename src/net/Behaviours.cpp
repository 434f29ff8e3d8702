/*
 * Registers the loader, network and table behaviours in one call, so that layouts can use them.
 */
#include "net/Behaviours.h"

#include "net/GameDataLoadManager.h"
#include "net/NetworkManager.h"
#include "net/ServerDataTable.h"

namespace Fizzgrove {

void RegisterNetBehaviours() { RegisterBehaviours<GameDataLoadManager, NetworkManager, ServerDataTable>(); }

}  // namespace Fizzgrove
