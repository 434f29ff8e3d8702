/*
 * Creates the shared routine runner on first use and removes any later duplicate.
 */
#include "frame/CoroutineManager.h"

namespace Fizzgrove {

CoroutineManager& CoroutineManager::Instance() {
  if (!instance_) {
    const Ref<SceneObject> home = SceneObject::Create("CoroutineManager");
    Scenes::KeepAcrossScenes(home);
    // Awake has to run within this call, since it sets the instance dereferenced below.
    home->Add<CoroutineManager>();
  }
  return *instance_;
}

void CoroutineManager::Awake() {
  if (!instance_) {
    instance_ = this;
    return;
  }
  Log::Error("Duplicate Coroutine Manager. {}", object()->name);
  Destroy(object());
}

}  // namespace Fizzgrove
