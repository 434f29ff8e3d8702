#pragma once

#include "frame/InjectableBehaviour.h"

namespace Fizzgrove {

// The base of a scene's root behaviour. On waking it becomes the current scene. Attribute: DontDestroyAtSceneChange.
class SceneClass : public InjectableBehaviour {
 public:
  // Leaving the scene only deactivates it, and coming back loads nothing.
  bool DontDestroyAtSceneChange = false;

  // Runs to its end behind the fade.
  virtual Routine OnSceneShow();
  virtual void OnSceneHideStart() {}
  virtual void OnSceneHideEnd() {}

  void Configure(const Properties& properties) override;
  void Awake() override;
};

}  // namespace Fizzgrove
