#pragma once

#include "support/Driver.h"

namespace Fizzgrove {

// Waits for the lobby, closing popups (a level's results too) until none comes. The driver's verb "lobby".
void ReachLobby(Driver& game);

}  // namespace Fizzgrove
