/*
 * Follows the game from scene to scene and checks what each change loads, keeps and destroys. A
 * change runs over several frames, so the tests request it and then wait until the flow reports
 * the new type and has stopped loading. In between, popups must be closed and input switched off.
 * The last test covers a root object that outlives scene changes.
 */
#include "data/PlayerDataManager.h"
#include "frame/scenes/SceneControlManager.h"
#include "level/MapData.h"
#include "play/GameMain.h"
#include "play/hud/CPanelGameUI.h"
#include "support/GameTest.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {
namespace {

class SceneFlowTest : public GameTest {
 protected:
  static SceneControlManager& Flow() { return SceneControlManager::Instance(); }
  void Settle(SceneType type) {
    // Both conditions are needed: during a reload the type can match while the loading still runs.
    game.Until([&] { return Flow().CurrentSceneType == type && !Flow().IsLoadingScene; }, "the scene");
  }
};

TEST_F(SceneFlowTest, TheSplashLeadsToThePlayersLobby) {
  game.Until("Fizzgrove");
  EXPECT_EQ(Flow().CurrentSceneType, SceneType::FirstLoad);
  Settle(SceneType::Lobby);
  game.Wait(1);
  EXPECT_FALSE(game.Sees("Splash/Picture"));

  for (const auto& [abType, scene] : {std::pair{"b", "Lobby_New"}, std::pair{"", "Lobby"}}) {
    const Ref<SceneClass> before = Flow().CurrentScene;
    PlayerDataManager::Instance().adtest_type = abType;
    // A load of the type that is already current is refused with a log line. ChageLoadScene goes
    // through with it, which is how the lobby can swap to its other layout.
    Flow().LoadScene(SceneType::Lobby);
    EXPECT_FALSE(Flow().IsLoadingScene);
    Flow().ChageLoadScene(SceneType::Lobby);
    Settle(SceneType::Lobby);
    // The old root is destroyed, so the reference to it turns false.
    EXPECT_FALSE(before);
    EXPECT_EQ(Flow().CurrentScene->object()->GetScene().Name(), scene);
  }
  EXPECT_TRUE(Logged("Already loaded scene : Lobby"));
  EXPECT_FALSE(Scenes::IsLoaded("Lobby_New"));
}

TEST_F(SceneFlowTest, AChangeClosesThePopupsAndTakesNoInputUntilItEnds) {
  game.Run("lobby");
  game.Run("level 1");
  PopupManager::Instance().Open(PopupType::PopupCommonInfo);
  Flow().ReloadGameScene();
  // Arrives during the reload and must do nothing, since the popup is already closed and no event
  // system is active.
  game.Back();
  EXPECT_FALSE(PopupManager::Instance().IsOpenPopupNow());
  EXPECT_FALSE(EventSystem::Current());
  Settle(SceneType::Game);
  EXPECT_TRUE(EventSystem::Current());
  // Reloading the game does not count as leaving it, so the old type is still the lobby.
  EXPECT_EQ(Flow().OldSceneType, SceneType::Lobby);

  Flow().LoadScene(SceneType::Lobby);
  Settle(SceneType::Lobby);
  EXPECT_FALSE(GameMain::main);
  EXPECT_FALSE(Scenes::IsLoaded("Game"));
  // The pool outlives the game scene, unlike the scene itself.
  EXPECT_TRUE(Scenes::IsLoaded("GamePool"));
}

TEST_F(SceneFlowTest, AKeptRootWaitsOutATestPlayAndItsReplay) {
  game.options.scene = "Workshop";
  game.Prepare();
  // Defined before the first step, so that the game starts in this scene with a root marked to be
  // kept.
  Layouts::Define(R"(<layouts><scene name="Workshop">
      <object behaviour="LightSceneContext"/> <object behaviour="SceneClass" DontDestroyAtSceneChange="true"/>
    </scene></layouts>)");
  game.Step();
  const Ref<SceneClass> workshop = Flow().CurrentScene;
  Flow().SetFirstMapToolSet(workshop);
  const auto edited = MapData::main = std::make_shared<MapData>(1, false);

  Flow().LoadScene(SceneType::Game);
  Settle(SceneType::Game);
  Flow().ReloadGameScene();
  Settle(SceneType::Game);
  // The edited map must still be the same object after a play and a replay, not a fresh load of
  // level 1.
  EXPECT_EQ(MapData::main, edited);
  // The replay must not leave the first run's panel behind.
  EXPECT_EQ(Scenes::FindAllOfType<CPanelGameUI>(true).size(), 1);
  EXPECT_FALSE(workshop->object()->ActiveSelf());

  Flow().LoadScene(SceneType::MapTool);
  Settle(SceneType::MapTool);
  // The kept root is switched on again, where a new one would have lost the editor's state.
  EXPECT_EQ(Flow().CurrentScene, workshop);
  EXPECT_TRUE(workshop->object()->ActiveSelf());
  EXPECT_FALSE(Scenes::IsLoaded("Game"));
}

}  // namespace

}  // namespace Fizzgrove
