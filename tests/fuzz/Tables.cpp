// The game server's reply with its tables, as the start-up sync takes it in. The rows are applied, the lobby is built
// on them, and a level is started and played for a moment. Each input begins from the same tables.
//
// The input is the reply's JSON: {"m_SPEC_COIN": [rows], "m_SPEC_GAME": [rows], ...}.
#include "data/PlayerDataManager.h"
#include "frame/scenes/SceneControlManager.h"
#include "fuzz/FuzzGame.h"
#include "level/MapData.h"
#include "net/Packets.h"
#include "net/ServerDataTable.h"
#include "support/LobbyVerbs.h"

namespace Fizzgrove {
namespace {

constexpr int kFrames = 120;

void ApplyTables(std::string_view input) {
  Driver& game = Fuzz::GameInLobby();
  const auto reply = Json::ParseBounded<ResPacketLoadGameTable>(input);
  if (!reply) return;
  Fuzz::TakeTables(*reply);

  SceneControlManager::Instance().LoadScene(SceneType::Lobby, SceneChangeEffect::None);
  ReachLobby(game);
  if (!MapData::dicServerGameData.empty()) {
    const int level = std::clamp(PlayerDataManager::Instance().CurrentLevelNo, 1, MapData::LevelCount());
    MapData::main = std::make_shared<MapData>(
        MapData::dicServerGameData.contains(level) ? level : MapData::dicServerGameData.begin()->first);
    Fuzz::PlayLevel(kFrames);
  }
  Fuzz::TakeTables(Fuzz::StartingTables());
}

}  // namespace
}  // namespace Fizzgrove

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return Fizzgrove::Fuzz::Run(data, size, Fizzgrove::ApplyTables);
}
