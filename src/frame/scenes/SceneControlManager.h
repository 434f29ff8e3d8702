#pragma once

#include <map>
#include <string>

#include "frame/SingletonBehaviour.h"
#include "frame/scenes/SceneClass.h"
#include "frame/scenes/SceneType.h"

namespace Fizzgrove {

class UISceneLoading;

// Changes scenes: input off, popups closed, fade, the old scene retired, the new one loaded beside the first scene and
// shown, fade back, input on.
class SceneControlManager : public SingletonBehaviour<SceneControlManager> {
 public:
  Ref<SceneClass> CurrentScene, OldScene;
  SceneType CurrentSceneType = SceneType::None;
  SceneType OldSceneType = SceneType::None;
  std::string CurrentSceneName;  // Of the scene that was loaded last.
  bool IsLoadingScene = false;

  // Refuses the scene that is shown. A fade colour of all zeros means black.
  void LoadScene(SceneType newSceneType, SceneChangeEffect sceneChangeEffect = SceneChangeEffect::Color,
                 Color fadeColor = Color::Clear());
  // The same, but it also loads the scene that is shown anew.
  void ChageLoadScene(SceneType newSceneType, SceneChangeEffect sceneChangeEffect = SceneChangeEffect::Color,
                      Color fadeColor = Color::Clear());
  // Plays the level again. The scene before the game stays the old scene.
  void ReloadGameScene();
  // Retires the current root at once, and makes the old scene current.
  void RemoveCurrentScene();
  // The level editor's root registers itself, since no change loads it.
  void SetFirstMapToolSet(Ref<SceneClass> root);

  void Awake() override;

 private:
  Routine LoadSceneAsync(SceneType newSceneType, SceneChangeEffect sceneChangeEffect, Color fadeColor);
  Routine Replay();
  Routine FadeIn(SceneType newSceneType, SceneChangeEffect effect, Color fadeColor);
  Routine FadeOut();
  Routine Enter(SceneType newSceneType);
  void Retire(Ref<SceneClass> root, SceneType type);
  void DisableInput();

  std::map<SceneType, Ref<SceneClass>> dicAllSceneClass;
  bool isLoadGamePool = false;
  Ref<UISceneLoading> sceneChangeLoading;
  Ref<EventSystem> MainEventSystem;
};

}  // namespace Fizzgrove
