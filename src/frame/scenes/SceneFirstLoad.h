#pragma once

#include "frame/scenes/SceneClass.h"

namespace Fizzgrove {

// The root of the first scene. It starts the table sync, and goes to the lobby when the splash has played, whether or
// not the sync has finished.
class SceneFirstLoad : public SceneClass {
 public:
  void Initialize();
  void MoveLobbyScene();

  void Awake() override;
  void Start() override;
};

}  // namespace Fizzgrove
