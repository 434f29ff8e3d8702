// The preferences file, as the game opens it at start. One that does not read is set aside whole and never written
// over; one that reads is taken in by the player record, the trophies and the quests, and the lobby and a level run on
// it. Each input ends with the game's own preferences back in place.
//
// The first byte chooses whether the rest is the file itself, or its two spaces, plain and protected, separated by a
// zero byte, which are then written with a true digest so that the search gets past it.
#include <cstdio>
#include <cstdlib>

#include "data/PlayerDataManager.h"
#include "events/quests/DailyQuestManager.h"
#include "events/trophies/TrophyManager.h"
#include "frame/scenes/SceneControlManager.h"
#include "fuzz/FuzzGame.h"
#include "level/MapData.h"
#include "support/DevServer.h"

namespace Fizzgrove {
namespace {

namespace fs = std::filesystem;

std::string Composed(std::string_view spaces) {
  const auto zero = spaces.find('\0');
  const std::string_view plain = spaces.substr(0, zero);
  const std::string_view secret = zero == std::string_view::npos ? "" : spaces.substr(zero + 1);
  const std::string body =
      Codec::ToBase64(Codec::AesEncrypt(secret, Codec::Sha256(plain)).value()) + '\n' + std::string(plain);
  return Codec::ToHex(Codec::Sha256(body)) + '\n' + body;
}

// What the game reads from the preferences after it has opened them.
void TakeIn() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.LoadLastLoginDateTime();
  player.LoadPayInfo();
  player.LoadLoginTime();
  player.LoadLastDailyBonusDate();
  player.LoadFirstInstallDate();
  player.TrophyManager().LoadTrophyData();
  player.DailyQuestManager().LoadDailyQuestData();
}

void OpenPreferences(std::string_view input) {
  static TempFolder scratch;
  Fuzz::GameInLobby();
  if (input.empty()) return;
  const std::string file = input.front() & 1 ? Composed(input.substr(1)) : std::string(input.substr(1));

  fs::remove_all(scratch.Path());
  fs::create_directories(scratch.Path());
  const fs::path stored = scratch.Path() / "preferences", aside = scratch.Path() / "preferences.damaged";
  Files::Write(stored, file);
  Prefs::Commit();
  Prefs::Open(scratch.Path());
  const auto kept = Files::Read(fs::exists(aside) ? aside : stored);
  if (kept != file) {
    std::fprintf(stderr, "opening the preferences lost or changed what they held\n");
    std::abort();
  }

  TakeIn();
  SceneControlManager::Instance().LoadScene(SceneType::Lobby, SceneChangeEffect::None);
  Fuzz::GameInLobby();
  MapData::main = std::make_shared<MapData>(MapData::dicServerGameData.begin()->first);
  Fuzz::PlayLevel(60);

  Prefs::Commit();
  Prefs::Open(Application::DataPath());
  TakeIn();
}

}  // namespace
}  // namespace Fizzgrove

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return Fizzgrove::Fuzz::Run(data, size, Fizzgrove::OpenPreferences);
}
