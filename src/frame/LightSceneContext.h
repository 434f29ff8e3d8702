#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// The injection context that each scene needs on one of its roots. It injects nobody: the behaviours come to it.
class LightSceneContext : public SceneContext {
 public:
  void Start() override {
    if (object()->Parent()) Log::Error("LightSceneContext must be at the root of the heirarchy.");
  }
};

}  // namespace Fizzgrove
