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
#include "play/GameMain.h"
#include "play/input/ControlAssistant.h"
#include "support/Bot.h"
#include "support/DevServer.h"
#include "support/LobbyVerbs.h"
#include "ui/PopupManager.h"

namespace Fizzgrove::Fuzz {
namespace {

constexpr int kSceneFrames = 600;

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
    quiet = TakesInput() ? quiet + 1 : 0;
    // A cascade may rest for a frame or two between its steps.
    if (quiet > 3) {
      if (const auto moves = GameMain::main->FindMoves(); !moves.empty()) {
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
    body(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "The input broke the game: %s\n", error.what());
    std::abort();
  }
  return 0;
}

Driver& Game(const std::string& scene) {
  static TempFolder dataDir;
  static Driver game = [&scene] {
    Driver driver;
    driver.options.scene = scene;
    driver.options.dataDir = dataDir.Path();
    driver.options.levelsDir = SourceFolder() / "tests/support/levels";
    // Bad input is meant to be logged; a line for each of millions of inputs would only slow the search.
    Log::SetThreshold(Severity::Error);
    return driver;
  }();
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
  return condition();
}

void PlayBoard(int frames) {
  Driver& game = Game();
  if (BoardManager::main) {
    PopupManager::Instance().CloseAllPopup();
    BoardManager::main->RemoveBoard();
    LevelRoutines::KillAll();
    Scenes::Unload("Game");
  }
  Scenes::Load("Game");
  SceneControlManager::Instance().CurrentSceneType = SceneType::Game;
  game.Step();
  GameMain::main->StartProto(MapData::main);
  PopupManager::Instance().CloseAllPopup();
  GameMain::main->OnMessageStartCompleted();
  PlayFrames(frames);
}

void PlayLevel(int frames) {
  GameInLobby();
  const int level = MapData::main->gid;
  PlayerDataManager::Instance().lastPlayedLevel = level;
  Inject<IGameEventManager>()->Fire(LevelStartButtonClickedEvent{level});
  SceneControlManager::Instance().LoadScene(SceneType::Game, SceneChangeEffect::None);
  GameMain::CompleteGameStart();
  if (StepUntil([] { return SceneIsAtRest(SceneType::Game) && GameMain::main; }, kSceneFrames)) PlayFrames(frames);
  if (GameMain::main) {
    PopupManager::Instance().CloseAllPopup();
    SceneControlManager::Instance().LoadScene(SceneType::Lobby, SceneChangeEffect::None);
  }
  StepUntil([] { return SceneIsAtRest(SceneType::Lobby); }, kSceneFrames);
}

}  // namespace Fizzgrove::Fuzz
