#pragma once

#include "board/spawn/Pooling.h"
#include "board/spawn/SpawnStringGamePlayingType.h"

namespace Fizzgrove {

// Takes objects from the "GamePlaying" pool by type.
class SpawnStringGamePlaying {
 public:
  using Type = SpawnStringGamePlayingType;
  using Spawned = Ref<SceneObject>;

  // The name of the type's template; empty for a value that has none.
  static std::string_view Get(Type type);
  // Empty when the pool cannot supply it. With a parent it lies at the parent's origin.
  static Spawned GetSpawnObject(Type type, Ref<SceneObject> parent = {});
  // Shows it at a world position, and takes it back after that many seconds.
  static Spawned Show(Type type, Vec2 position, float seconds);
};

}  // namespace Fizzgrove
