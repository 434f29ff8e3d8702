#pragma once

#include <string>
#include <vector>

#include "support/Driver.h"

namespace Fizzgrove {

// Waits for the lobby, closing popups (a level's results too) until none comes, as a player would: a hard level's
// reward boxes once the free one is open. The driver's verb "lobby".
void ReachLobby(Driver& game);
// The same, and answers the message of each message box that it closed, in order.
std::vector<std::string> ReachLobbyAndRead(Driver& game);

}  // namespace Fizzgrove
