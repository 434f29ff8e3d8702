// A table file of the data folder, which the game deciphers and reads at start in place of its built-in copy. The
// tables are read in again from their files, and the lobby and a level run on them. A file that does not decipher gives
// way to the built-in copy.
//
// The first byte chooses the file (its low four bits) and whether the rest is its deciphered JSON, enciphered here as
// the game stores it, or the bytes of the file itself (the next bit).
#include <array>

#include "data/PlayerDataManager.h"
#include "frame/scenes/SceneControlManager.h"
#include "fuzz/FuzzGame.h"
#include "level/MapData.h"
#include "net/LocalDataManager.h"
#include "net/ServerDataTable.h"

namespace Fizzgrove {
namespace {

using Local = LocalDataManager;

constexpr std::array<const char*, 16> kFiles = {Local::FILE_NAME_TABLE_VERSION,
                                                Local::FILE_NAME_TABLE_SPEC_COIN,
                                                Local::FILE_NAME_TABLE_OPTION,
                                                Local::FILE_NAME_TABLE_EVENT,
                                                Local::FILE_NAME_TABLE_EVENT_REWARD,
                                                Local::FILE_NAME_COLLECT_DATA,
                                                Local::FILE_NAME_DYNAMIC_SUC,
                                                Local::FILE_NAME_DYNAMIC_TRY,
                                                Local::FILE_NAME_TABLE_LEVEL_DATA,
                                                Local::FILE_NAME_TABLE_MAP_DATA,
                                                Local::FILE_NAME_TABLE_INTERSTITIAL_AD,
                                                Local::FILE_NAME_TABLE_CHRISTMAS_COIN_PACKAGE,
                                                Local::FILE_NAME_TABLE_CHRISTMAS_PACKAGE,
                                                Local::FILE_NAME_TABLE_CHRISTMAS_ROULETTE,
                                                Local::FILE_NAME_TABLE_DAILYQUEST,
                                                Local::FILE_NAME_TABLE_SPEC_ITEM};

void ReadTableFile(std::string_view input) {
  Fuzz::GameInLobby();
  if (input.empty()) return;
  const std::string name = kFiles[input.front() & 15];
  const bool raw = (input.front() & 16) != 0;
  input.remove_prefix(1);

  const std::filesystem::path file = Application::DataPath() / name;
  const auto before = Files::Read(file);
  if (raw) {
    Files::Write(file, input);
  } else {
    Local::SaveFile(false, name, std::string(input));
  }
  Files::Flush();

  auto& tables = ServerDataTable::Instance();
  tables.InitTable();
  tables.LoadTableFromLocalFile();
  PlayerDataManager::Instance().InitializePlayerDataWithServerData();
  Local::GetTableVersion();
  SceneControlManager::Instance().LoadScene(SceneType::Lobby, SceneChangeEffect::None);
  Fuzz::GameInLobby();
  if (!MapData::dicServerGameData.empty()) {
    MapData::main = std::make_shared<MapData>(MapData::dicServerGameData.begin()->first);
    Fuzz::PlayLevel(60);
  }

  if (before) {
    Files::Write(file, *before);
  } else {
    std::filesystem::remove(file);
  }
  Fuzz::TakeTables(Fuzz::StartingTables());
}

}  // namespace
}  // namespace Fizzgrove

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return Fizzgrove::Fuzz::Run(data, size, Fizzgrove::ReadTableFile);
}
