#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/Driver.h"

// What the fuzz targets share. A process can hold only one run of the game, so each target starts it once and brings it
// back to the same place after every input.
namespace Fizzgrove {
struct ResPacketLoadGameTable;
}

namespace Fizzgrove::Fuzz {

// Each target's body. A caught error of the frame loop, or any exception that leaves it, is a finding.
using Body = std::function<void(std::string_view input)>;
int Run(const std::uint8_t* data, std::size_t size, const Body& body);

// How the run starts. Only the first call of Game uses it.
struct Setup {
  std::string scene;   // the game's first scene when empty
  std::string server;  // offline when empty
  bool engineOnly = false;
};

// The game with the sample levels and a data folder of its own, started on first use.
Driver& Game(const Setup& setup = {});
// The same, brought to rest in the lobby.
Driver& GameInLobby();

// Every line, the last one even without its line break.
std::vector<std::string_view> Lines(std::string_view input);

// Steps until the condition holds, at most `frames` frames. False when it never held.
bool StepUntil(const std::function<bool()>& condition, int frames);

// Builds MapData::main into the board of a fresh game scene, as the board tests do, and lets the bot play it for
// `frames` frames, whatever the board does. The game must have started in "GamePool".
void PlayBoard(int frames);

// Starts MapData::main from the lobby as the start popup does, lets the bot play it for `frames` frames, and goes back
// to the lobby.
void PlayLevel(int frames);

// The tables that the game starts with: the sample levels and the shipped tables, as one reply of the server.
const ResPacketLoadGameTable& StartingTables();
// Takes a reply's tables in, as the start-up sync does.
void TakeTables(const ResPacketLoadGameTable& reply);

}  // namespace Fizzgrove::Fuzz
