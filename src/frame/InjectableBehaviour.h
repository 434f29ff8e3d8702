#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// A behaviour that uses the project's services, which it holds as Inject<T> members. OnInitialized runs inside Awake,
// or as soon afterwards as the context at the root of its scene has installed.
class InjectableBehaviour : public Behaviour {
 public:
  void Awake() override;
  virtual void OnInitialized() {}

 private:
  void OnSceneContextReady(SceneContext& sceneContext);

  Action<> sceneContextReadyCallback;
};

}  // namespace Fizzgrove
