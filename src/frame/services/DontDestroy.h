#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// Keeps its object when the scene is unloaded.
class DontDestroy : public Behaviour {
 public:
  void Awake() override { Scenes::KeepAcrossScenes(object()); }
};

}  // namespace Fizzgrove
