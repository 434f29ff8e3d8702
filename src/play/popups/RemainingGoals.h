#pragma once

#include <vector>

#include "frame/Prelude.h"
#include "level/CollectBlockType.h"

namespace Fizzgrove {

// How far a level has come, as the out-of-moves, quit and fail popups show it. A copy, so it can outlive the level.
struct RemainingGoals {
  struct Goal {
    CollectBlockType type;
    int remaining;
    int total;
    const Sprite* icon;
  };

  // The goals of the level in play. With only one piece to go, those that are met are left out.
  static RemainingGoals OfLevelInPlay();

  void ShowIn(Ref<SceneObject> list) const;

  int level = 0;
  std::vector<Goal> goals;
};

}  // namespace Fizzgrove
