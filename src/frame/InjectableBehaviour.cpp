/*
 * Looks for a LightSceneContext on the roots of the behaviour's own scene and calls OnInitialized
 * at once if its container exists, else when postInstall fires.
 */
#include "frame/InjectableBehaviour.h"

#include "frame/LightSceneContext.h"

namespace Fizzgrove {

void InjectableBehaviour::Awake() {
  for (const Ref<SceneObject> root : object()->GetScene().Roots()) {
    const Ref<LightSceneContext> context = root->Get<LightSceneContext>();
    if (!context) continue;
    if (context->GetContainer()) return OnInitialized();
    sceneContextReadyCallback = {this, [this, context] { OnSceneContextReady(*context); }};
    return context->postInstall.Add(sceneContextReadyCallback);
  }
  Log::Warning("LightSceneContext not found");
}

void InjectableBehaviour::OnSceneContextReady(SceneContext& sceneContext) {
  // Taken off on its first run, so a later install cannot initialise the behaviour twice.
  sceneContext.postInstall.Remove(std::exchange(sceneContextReadyCallback, {}));
  OnInitialized();
}

}  // namespace Fizzgrove
