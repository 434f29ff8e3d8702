/*
 * Runs a scene change as one routine that covers the screen, retires the old root, enters the new
 * scene and uncovers the screen. ChageLoadScene first copies the current scene into the old pair,
 * and the routine retires that pair while the waking root takes over CurrentScene. Roots are
 * remembered by type in dicAllSceneClass, so one that was only deactivated can be shown again
 * without loading. Replay puts a fade of its own around the same routine.
 */
#include "frame/scenes/SceneControlManager.h"

#include "data/PlayerDataManager.h"
#include "frame/scenes/UISceneLoading.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {
namespace {

std::string ChooseLobby() {
  const std::string& abType = PlayerDataManager::Instance().adtest_type;
  if (abType.empty()) Prefs::Plain().SetString("AbTestType", "a");
  // Only "b" leads to the new lobby; an empty type goes to the old one and is stored as "a" in the
  // preferences.
  return abType == "b" ? "Lobby_New" : "Lobby";
}

}  // namespace

void SceneControlManager::Awake() {
  SingletonBehaviour::Awake();
  sceneChangeLoading = object()->GetInChildren<UISceneLoading>(true);
}

void SceneControlManager::LoadScene(SceneType newSceneType, SceneChangeEffect sceneChangeEffect, Color fadeColor) {
  // The range -1 to 5 spans SceneType from None to LevelTestTool, so a scene type added at the end
  // needs a wider one.
  if (newSceneType == CurrentSceneType) return Log::Warning("Already loaded scene : {}", EnumName<-1, 5>(newSceneType));
  ChageLoadScene(newSceneType, sceneChangeEffect, fadeColor);
}

void SceneControlManager::ChageLoadScene(SceneType newSceneType, SceneChangeEffect sceneChangeEffect, Color fadeColor) {
  DisableInput();
  // The old pair has to be saved before the routine starts, since Enter overwrites the current one
  // and SceneGame reads OldSceneType to recognise a test play.
  OldScene = CurrentScene;
  OldSceneType = CurrentSceneType;
  StartRoutine(LoadSceneAsync(newSceneType, sceneChangeEffect, fadeColor));
}

void SceneControlManager::ReloadGameScene() { StartRoutine(Replay()); }

void SceneControlManager::RemoveCurrentScene() {
  if (CurrentScene) CurrentScene->OnSceneHideStart();
  Retire(CurrentScene, CurrentSceneType);
  // The old pair is left as it is, so both pairs now name the same scene. After Lobby to Game, a
  // replay therefore loads the game with OldSceneType still Lobby.
  CurrentScene = OldScene;
  CurrentSceneType = OldSceneType;
}

void SceneControlManager::SetFirstMapToolSet(Ref<SceneClass> root) {
  dicAllSceneClass[SceneType::MapTool] = CurrentScene = root;
  CurrentSceneType = SceneType::MapTool;
}

Routine SceneControlManager::LoadSceneAsync(SceneType newSceneType, SceneChangeEffect sceneChangeEffect,
                                            Color fadeColor) {
  IsLoadingScene = true;
  const bool fades = sceneChangeEffect != SceneChangeEffect::None;
  if (CurrentSceneType != SceneType::FirstLoad) {
    PopupManager::Instance().CloseAllPopup();
    if (fadeColor == Color::Clear()) fadeColor = Color::Black();
    if (fades) co_await FadeIn(newSceneType, sceneChangeEffect, fadeColor);
    if (OldScene) OldScene->OnSceneHideStart();
  }
  // This comes before Enter so that, when the same scene is loaded anew, a destroyed root is out
  // of the table and is not taken for a kept one.
  Retire(OldScene, OldSceneType);
  Sprite::ReleaseUnused();
  co_await Enter(newSceneType);
  if (fades) co_await FadeOut();
  if (MainEventSystem) MainEventSystem->SetEnabled(true);
  IsLoadingScene = false;
}

Routine SceneControlManager::Replay() {
  IsLoadingScene = true;
  DisableInput();
  PopupManager::Instance().CloseAllPopup();
  co_await FadeIn(SceneType::Game, SceneChangeEffect::Color, Color::Black());
  RemoveCurrentScene();
  // With None the inner change does not fade, so the screen stays covered from the fade above
  // until the one below.
  co_await LoadSceneAsync(SceneType::Game, SceneChangeEffect::None, Color::Clear());
  co_await FadeOut();
}

Routine SceneControlManager::FadeIn(SceneType newSceneType, SceneChangeEffect effect, Color fadeColor) {
  // Without an overlay the fade is skipped and the change goes on at once.
  if (!sceneChangeLoading) co_return;
  sceneChangeLoading->FadeIn(newSceneType, effect, {}, fadeColor);
  co_await WaitWhile([this] { return sceneChangeLoading->CurFadeState == UISceneLoading::FadeState::FadeIn; });
}

Routine SceneControlManager::FadeOut() {
  if (!sceneChangeLoading) co_return;
  sceneChangeLoading->FadeOut();
  co_await WaitWhile([this] { return sceneChangeLoading->CurFadeState == UISceneLoading::FadeState::FadeOut; });
}

// The rest of a scene goes together with its root, so that nothing in it runs another frame without the root.
void SceneControlManager::Retire(Ref<SceneClass> root, SceneType type) {
  // Stands before the null check, so that the level's routines end even when the game's root is
  // already gone.
  if (type == SceneType::Game) LevelRoutines::KillAll();
  if (!root) return;
  root->OnSceneHideEnd();
  if (root->DontDestroyAtSceneChange) return root->object()->SetActive(false);
  const std::string sceneName = root->object()->GetScene().Name();
  dicAllSceneClass.erase(type);
  Destroy(root->object());
  // Only the scene that Enter loaded last is unloaded; a root that lives in another scene loses
  // just its own object.
  if (sceneName == CurrentSceneName) Scenes::Unload(sceneName);
}

Routine SceneControlManager::Enter(SceneType newSceneType) {
  // Indexing adds an empty entry for a type not seen before, which counts as no kept scene.
  if (const Ref<SceneClass> kept = dicAllSceneClass[newSceneType]) {
    CurrentScene = kept;
    CurrentSceneType = newSceneType;
    kept->object()->SetActive(true);
  } else if (newSceneType == SceneType::Game) {
    // std::exchange returns the earlier value, so the pool scene is loaded only on the first pass
    // through here.
    if (!std::exchange(isLoadGamePool, true)) co_await Scenes::LoadAsync("GamePool");
    CurrentSceneName = "Game";
    co_await Scenes::LoadAsync(CurrentSceneName);
  } else if (newSceneType == SceneType::Lobby) {
    Audio::StopEffects();
    CurrentSceneName = ChooseLobby();
    co_await Scenes::LoadAsync(CurrentSceneName);
  }
  if (!CurrentScene) co_return;
  dicAllSceneClass[newSceneType] = CurrentScene;
  CurrentSceneType = newSceneType;
  // As a routine of its own, so that a failure in it does not leave the screen dark and deaf.
  const RoutineHandle show = CurrentScene->StartRoutine(CurrentScene->OnSceneShow());
  co_await show;
}

void SceneControlManager::DisableInput() {
  // When no event system is current, the one remembered earlier stays, so the end of the change
  // can still switch it on.
  if (const Ref<EventSystem> input = EventSystem::Current()) {
    MainEventSystem = input;
    input->SetEnabled(false);
  }
}

}  // namespace Fizzgrove
