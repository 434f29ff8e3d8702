/*
 * Holds the one running game that the fuzz targets share and drives it for them. Run hands an
 * input to a target's body, which brings the game to a known place and mostly plays MapData::main
 * through PlayBoard or PlayLevel. The first builds the board straight into a scene, the second
 * goes through the lobby, and both leave the moves to PlayFrames. The helpers fetch the game with
 * a default Setup, so a target that needs another one must call Game with it first.
 */
#include "fuzz/FuzzGame.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "board/BoardManager.h"
#include "data/PlayerDataManager.h"
#include "frame/GameEvents.h"
#include "frame/IGameEventManager.h"
#include "frame/scenes/SceneControlManager.h"
#include "level/MapData.h"
#include "net/Packets.h"
#include "net/ServerDataTable.h"
#include "play/GameMain.h"
#include "play/input/ControlAssistant.h"
#include "support/Bot.h"
#include "support/DevServer.h"
#include "support/LobbyVerbs.h"
#include "ui/PopupManager.h"

namespace Fizzgrove::Fuzz {
namespace {

constexpr int kSceneFrames = 600;

// Reads GameMain::main without a check, so the caller must know that a game scene is up.
bool TakesInput() {
  const GameMain& game = *GameMain::main;
  return ControlAssistant::AcceptsInput() && game.IsAtRest() && !game.isFirstBoardSetting &&
         !game.doingStartCameraTween && !SceneControlManager::Instance().IsLoadingScene;
}

bool SceneIsAtRest(SceneType type) {
  const SceneControlManager& scenes = SceneControlManager::Instance();
  return !scenes.IsLoadingScene && scenes.CurrentSceneType == type;
}

// Swipes one of the moves that the board offers whenever it takes input.
void PlayFrames(int frames) {
  Driver& game = Game();
  Bot bot(game);
  for (int quiet = 0; frames > 0 && GameMain::main && !GameMain::main->isGameResult; --frames) {
    if (PopupManager::Instance().CurrentPopupType == PopupType::PopupLiteTutorial) game.Back();
    // Counts quiet frames in a row; one busy frame starts it again, so a swipe comes on the fourth
    // quiet frame at the earliest.
    quiet = TakesInput() ? quiet + 1 : 0;
    // A cascade may rest for a frame or two between its steps.
    if (quiet > 3) {
      if (const auto moves = GameMain::main->FindMoves(); !moves.empty()) {
        // The frames left pick the move, which varies the play without a random number: with 45
        // frames left and 7 moves it is move 3.
        const Move& move = moves[frames % moves.size()];
        bot.Swipe({move.fromX, move.fromY}, {move.toX, move.toY});
        quiet = 0;
      }
    }
    game.Step();
  }
}

}  // namespace

int Run(const std::uint8_t* data, std::size_t size, const Body& body) {
  try {
    // The view points into the fuzzer's own buffer, so a body must copy whatever is to outlive the
    // call.
    body(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "The input broke the game: %s\n", error.what());
    // libFuzzer takes an abort as a crash and keeps the input that led to it.
    std::abort();
  }
  return 0;
}

Driver& Game(const Setup& setup) {
  // Declared before the driver, so it is destroyed after it and the data folder outlasts the game.
  static TempFolder dataDir;
  static Driver game = [&] {
    Driver driver;
    driver.options.scene = setup.scene;
    driver.options.server = setup.server;
    driver.options.engineOnly = setup.engineOnly;
    driver.options.dataDir = dataDir.Path();
    driver.options.levelsDir = SourceFolder() / "tests/support/levels";
    // Bad input is meant to be logged; a line for each of millions of inputs would only slow the search.
    Log::SetThreshold(Severity::Error);
    return driver;
  }();
  // Reached on every call, not only the first, so Start must bear being called on a running game.
  game.Start();
  return game;
}

Driver& GameInLobby() {
  Driver& game = Game();
  if (!SceneIsAtRest(SceneType::Lobby) || PopupManager::Instance().CurrentPopup) ReachLobby(game);
  return game;
}

std::vector<std::string_view> Lines(std::string_view input) {
  std::vector<std::string_view> lines;
  while (!input.empty()) {
    const auto end = input.find('\n');
    lines.push_back(input.substr(0, end));
    // Without the test for npos, end + 1 would wrap to 0, nothing would be removed and the loop
    // would not end. "a\n\nb" gives "a", "" and "b"; "a\n" gives only "a".
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  }
  return lines;
}

bool StepUntil(const std::function<bool()>& condition, int frames) {
  Driver& game = Game();
  for (; frames > 0; --frames) {
    if (condition()) return true;
    game.Step();
  }
  // Asks once more after the last step, so that a condition met by that very frame still counts.
  return condition();
}

void PlayBoard(int frames) {
  Driver& game = Game();
  // PlayBoard leaves its board standing when the frames run out, so the next call takes it down
  // here.
  if (BoardManager::main) {
    PopupManager::Instance().CloseAllPopup();
    BoardManager::main->RemoveBoard();
    LevelRoutines::KillAll();
    Scenes::Unload("Game");
  }
  Scenes::Load("Game");
  // The scene was loaded without SceneControlManager, so its current type has to be set by hand.
  SceneControlManager::Instance().CurrentSceneType = SceneType::Game;
  game.Step();
  GameMain::main->StartProto(MapData::main);
  PopupManager::Instance().CloseAllPopup();
  GameMain::main->OnMessageStartCompleted();
  PlayFrames(frames);
}

void PlayLevel(int frames) {
  GameInLobby();
  // The caller must have set MapData::main already.
  const int level = MapData::main->gid;
  PlayerDataManager::Instance().lastPlayedLevel = level;
  Inject<IGameEventManager>()->Fire(LevelStartButtonClickedEvent{level});
  SceneControlManager::Instance().LoadScene(SceneType::Game, SceneChangeEffect::None);
  GameMain::CompleteGameStart();
  // If the scene does not come to rest in time, no move is made, but the way back to the lobby is
  // still taken.
  if (StepUntil([] { return SceneIsAtRest(SceneType::Game) && GameMain::main; }, kSceneFrames)) PlayFrames(frames);
  if (GameMain::main) {
    PopupManager::Instance().CloseAllPopup();
    SceneControlManager::Instance().LoadScene(SceneType::Lobby, SceneChangeEffect::None);
  }
  // The result can be ignored, since GameInLobby checks again before the next input.
  StepUntil([] { return SceneIsAtRest(SceneType::Lobby); }, kSceneFrames);
}

// What the game started with: the sample levels and the shipped tables.
const ResPacketLoadGameTable& StartingTables() {
  static const ResPacketLoadGameTable tables = [] {
    const std::filesystem::path source = SourceFolder();
    std::string reply = "{";
    for (const auto& [member, file] : std::initializer_list<std::pair<std::string, std::filesystem::path>>{
             {"m_SPEC_COIN", "assets/tables/coin.json"},
             {"m_SPEC_OPTION", "assets/tables/option.json"},
             {"m_SPEC_EVENT", "assets/tables/event.json"},
             {"m_SPEC_EVENT_REWARD", "assets/tables/event_reward.json"},
             {"m_SPEC_COLLECT", "assets/tables/collect.json"},
             {"m_SPEC_DYNAMIC_SUC", "assets/tables/dynamic_suc.json"},
             {"m_SPEC_DYNAMIC_TRY", "assets/tables/dynamic_try.json"},
             {"m_SPEC_GAME", "tests/support/levels/game.json"},
             {"m_SPEC_MAP", "tests/support/levels/map.json"},
             {"m_SPEC_AD_INTERSTITIAL", "assets/tables/interstitial_ad.json"},
             {"m_SPEC_EVENT_CHRISTMAS_COIN_PACKAGE", "assets/tables/event_christmas_coin_package.json"},
             {"m_SPEC_EVENT_CHRISTMAS_PACKAGE", "assets/tables/event_christmas_package.json"},
             {"m_SPEC_EVENT_CHRISTMAS_ROULETTE", "assets/tables/event_christmas_roulette.json"},
             {"m_SPEC_MELLOW_PUP_TRAIL", "assets/tables/mellow_pup_trail.json"}}) {
      // Only the opening brace is there before the first member, which therefore gets no comma.
      if (reply.size() > 1) reply += ',';
      // The file's text goes in unparsed, so each file must be one complete JSON value.
      reply += '"' + member + "\":" + Files::Read(source / file).value();
    }
    return Json::Parse<ResPacketLoadGameTable>(reply + "}").value();
  }();
  return tables;
}

// As the sync does once the reply is in.
void TakeTables(const ResPacketLoadGameTable& reply) {
  auto& tables = ServerDataTable::Instance();
  tables.InitTable();
  // Passes the address of the reply; the one from StartingTables is static and stays valid
  // throughout.
  tables.SetTable(&reply);
  tables.LoadTableFromLocalFile();
  PlayerDataManager::Instance().InitializePlayerDataWithServerData();
}

}  // namespace Fizzgrove::Fuzz
