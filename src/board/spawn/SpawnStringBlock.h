#pragma once

#include "board/spawn/Pooling.h"
#include "board/spawn/SpawnStringBlockType.h"

namespace Fizzgrove {

// Takes objects from the "Blocks" pool by type.
class SpawnStringBlock {
 public:
  using Type = SpawnStringBlockType;
  using Spawned = Ref<SceneObject>;

  // The name of the type's template; empty for a value that has none.
  static std::string_view Get(Type type);
  // Empty when the pool cannot supply it. With a parent it lies at the parent's origin.
  static Spawned GetSpawnBlockObject(Type type, Ref<SceneObject> parent = {});

  static Spawned GetSpawnBlockObjectSimpleChip(int chipID) {
    return GetSpawnBlockObject(Type::SimpleBlockRed + chipID);
  }
  static Spawned GetSpawnBlockObjectSimpleBomb(int chipID) { return GetSpawnBlockObject(Type::BombRed + chipID); }
  static Spawned GetSpawnBlockObjectHBomb(int chipID) { return GetSpawnBlockObject(Type::HBombRed + chipID); }
  static Spawned GetSpawnBlockObjectVBomb(int chipID) { return GetSpawnBlockObject(Type::VBombRed + chipID); }
  static Spawned GetSpawnBlockObjectBringDown(int blockID) {
    return GetSpawnBlockObject(Type::BringDownObjectHat + blockID);
  }
  static Spawned GetSpawnBlockObjectPlusMoveChip(int chipID) {
    return GetSpawnBlockObject(Type::PlusMoveChipRed + chipID);
  }
  static Spawned GetSpawnBlockObjectBombMake(int chipID) { return GetSpawnBlockObject(Type::BombMakeRed + chipID); }
  static Spawned GetSpawnBlockObjectHBombMake(int chipID) { return GetSpawnBlockObject(Type::HBombMakeRed + chipID); }
  static Spawned GetSpawnBlockObjectVBombMake(int chipID) { return GetSpawnBlockObject(Type::VBombMakeRed + chipID); }
  static Spawned GetSpawnBlockObjectChip2x2(int chipID) { return GetSpawnBlockObject(Type::Chip2x2Red + chipID); }
  static Spawned GetSpawnBlockObjectChip2x2Make(int chipID) {
    return GetSpawnBlockObject(Type::Chip2x2MakeRed + chipID);
  }
};

}  // namespace Fizzgrove
