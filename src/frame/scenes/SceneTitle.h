#pragma once

#include "frame/scenes/SceneClass.h"

namespace Fizzgrove {

// A title scene's root: it shows the version in the text "Version" and goes straight on to the lobby.
class SceneTitle : public SceneClass {
 public:
  void Start() override;
};

}  // namespace Fizzgrove
