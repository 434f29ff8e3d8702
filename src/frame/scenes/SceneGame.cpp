/*
 * Starts a level when the game scene is shown and takes its objects down in two steps when it is
 * left. OnSceneShow instantiates the playing pool first and then chooses by the scene it came
 * from: after the level editor it passes on the whole map, otherwise only the level's number.
 * OnSceneHideStart clears the board and despawns the pooled objects, while the playing and
 * character pools are destroyed later, in OnSceneHideEnd.
 */
#include "frame/scenes/SceneGame.h"

#include "board/BoardManager.h"
#include "events/trophies/TrophyManager.h"
#include "frame/GamePools.h"
#include "frame/GlobalSetting.h"
#include "frame/scenes/SceneControlManager.h"
#include "level/MapData.h"
#include "lobby/LobbyDataManager.h"
#include "play/GameMain.h"

namespace Fizzgrove {
namespace {

// A camera laid out for this wide screen stands further back in a test play.
constexpr Vec2 kWideResolution{1900, 900};
constexpr float kWideZoom = 0.7f;

}  // namespace

void SceneGame::Configure(const Properties& properties) {
  SceneClass::Configure(properties);
  properties.Read("PrefabGamePlayingPool", PrefabGamePlayingPool);
  properties.Read("targetResolution", targetResolution_);
  for (const std::string& name : properties.Get<std::vector<std::string>>("characterEffectPools")) {
    characterEffectPools_.push_back(Find(name));
  }
}

Routine SceneGame::OnSceneShow() {
  Application::SetTargetFrameRate(GlobalSetting::LOW_FPS);
  if (!PrefabGamePlayingPool.empty()) ObjPoolGamePlaying = Instantiate(PrefabGamePlayingPool);
  if (SceneControlManager::Instance().OldSceneType == SceneType::MapTool) {
    StartEditedLevel();
  } else {
    StartChosenLevel();
  }
  co_await NextFrame();
}

void SceneGame::StartEditedLevel() const {
  GameMain::main->StartProto(MapData::main);
  // Needs an exact match; the default targetResolution of 720 by 1280 leaves the zoom alone.
  if (targetResolution_ == kWideResolution) Camera::Main()->SetZoom(kWideZoom);
}

void SceneGame::StartChosenLevel() const {
  const int level = MapData::main->gid;
  // Written on each chosen start, so a level outside the mode clears the flag, while
  // LastTrophyChallengeLv keeps its earlier value.
  LobbyDataManager::IsTrophyMode = trophyManager_->IsTrophyMode(level);
  if (LobbyDataManager::IsTrophyMode) LobbyDataManager::LastTrophyChallengeLv = level;
  GameMain::main->StartProto(level);
}

void SceneGame::OnSceneHideStart() {
  if (BoardManager::main) BoardManager::main->RemoveBoard();
  for (const Ref<Pool> pool : {GamePools::PoolGameEffect(), GamePools::PoolGameBlocks()}) {
    if (pool) pool->DespawnAll();
  }
}

void SceneGame::OnSceneHideEnd() {
  Destroy(ObjPoolGamePlaying);
  for (const Ref<SceneObject> pool : characterEffectPools_) Destroy(pool);
}

}  // namespace Fizzgrove
