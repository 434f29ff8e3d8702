#pragma once

#include "support/Driver.h"

namespace Fizzgrove {

// Waits for the lobby and closes its popups until none comes. The driver's verb "lobby".
void ReachLobby(Driver& game);

}  // namespace Fizzgrove
