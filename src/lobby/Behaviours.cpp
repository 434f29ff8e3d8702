#include "lobby/Behaviours.h"

#include "engine/layout/Layouts.h"

namespace Fizzgrove {

void RegisterLobbyBehaviours() { engine::RegisterBehaviours<>(); }

}  // namespace Fizzgrove
