/*
 * Reads whether the scene is to be kept, makes the root the current scene when it wakes, and by
 * default shows it by waiting one frame.
 */
#include "frame/scenes/SceneClass.h"

#include "frame/scenes/SceneControlManager.h"

namespace Fizzgrove {

void SceneClass::Configure(const Properties& properties) {
  properties.Read("DontDestroyAtSceneChange", DontDestroyAtSceneChange);
}

void SceneClass::Awake() {
  InjectableBehaviour::Awake();
  SceneControlManager::Instance().CurrentScene = this;
}

Routine SceneClass::OnSceneShow() { co_await NextFrame(); }

}  // namespace Fizzgrove
