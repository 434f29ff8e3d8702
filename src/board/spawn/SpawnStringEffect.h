/*
 * Turns a colour or kind into an effect object: a helper adds the index to the first type of its
 * run and hands the sum to GetSpawnEffectObject. The helpers pass no parent and set no time for
 * the return, so both placing the object and giving it back are left to the caller, whereas Show
 * takes care of both. An index outside the run is not noticed here and picks an effect of a
 * neighbouring run.
 */
#pragma once

#include "board/spawn/Pooling.h"
#include "board/spawn/SpawnStringEffectType.h"

namespace Fizzgrove {

// Takes objects from the "GameEffect" pool by type.
class SpawnStringEffect {
 public:
  using Type = SpawnStringEffectType;
  using Spawned = Ref<SceneObject>;

  // The name of the type's template; empty for a value that has none.
  static std::string_view Get(Type type);
  // Empty when the pool cannot supply it. With a parent it lies at the parent's origin.
  static Spawned GetSpawnEffectObject(Type type, Ref<SceneObject> parent = {});
  // Shows it at a world position, and takes it back after that many seconds.
  static Spawned Show(Type type, Vec2 position, float seconds);

  static Spawned GetSpawnEffectObjectSimpleChipCrush(int color) {
    return GetSpawnEffectObject(Type::SimpleChipCrushRed + color);
  }
  // A colour of -1 would give 5, SimpleChipCrushPurple, so a caller whose piece may have no colour
  // has to test for that first.
  static Spawned GetSpawnEffectObjectSimpleBombCrush(int color) {
    return GetSpawnEffectObject(Type::BombCrushRed + color);
  }
  static Spawned GetSpawnEffectObjectHBombCrush(int color) { return GetSpawnEffectObject(Type::HBombCrushRed + color); }
  static Spawned GetSpawnEffectObjectVBombCrush(int color) { return GetSpawnEffectObject(Type::VBombCrushRed + color); }
  // Colour 4 gives 173 + 4 = 177, Chip2x2CrushBlue.
  static Spawned GetSpawnEffectObjectChip2x2Crush(int color) {
    return GetSpawnEffectObject(Type::Chip2x2CrushRed + color);
  }
  static Spawned GetSpawnEffectObjectChip2x2Hovering(int color) {
    return GetSpawnEffectObject(Type::Chip2x2HoveringRed + color);
  }
  static Spawned GetSpawnEffectObjectJamShoot(int color) { return GetSpawnEffectObject(Type::JamShootRed + color); }
  static Spawned GetSpawnEffectObjectJamSpread(int color) { return GetSpawnEffectObject(Type::JamSpreadRed + color); }
  // The Make, Remove and Line runs follow each other without a gap, so colour 6 here would give
  // 50, the red Remove effect.
  static Spawned GetSpawnEffectObjectSmallCandyHVMixMake(int color) {
    return GetSpawnEffectObject(Type::SmallCandyHVMixMakeRed + color);
  }
  static Spawned GetSpawnEffectObjectSmallCandyHVMixRemove(int color) {
    return GetSpawnEffectObject(Type::SmallCandyHVMixRemoveRed + color);
  }
  static Spawned GetSpawnEffectObjectSmallCandyHVMixLine(int color) {
    return GetSpawnEffectObject(Type::SmallCandyHVMixLineRed + color);
  }
  static Spawned GetSpawnEffectObjectSmallCandyBombMixMake(int color) {
    return GetSpawnEffectObject(Type::SmallCandyBombMixMakeRed + color);
  }
  static Spawned GetSpawnEffectObjectSmallCandyBombMixRemove(int color) {
    return GetSpawnEffectObject(Type::SmallCandyBombMixRemoveRed + color);
  }
  static Spawned GetSpawnEffectObjectSmallCandyBombMixLine(int color) {
    return GetSpawnEffectObject(Type::SmallCandyBombMixLineRed + color);
  }
  // Takes a kind from 0 to 2: hat 82, bag 83, shoes 84. A kind of 3 would already be
  // BringDownEffectTrail.
  static Spawned GetSpawnEffectObjectBringDownSwallow(int kind) {
    return GetSpawnEffectObject(Type::BringDownEffectSwallowHat + kind);
  }
  // These last four have a single type each, so they take no index.
  static Spawned GetSpawnEffectObjectRainbowThrow() { return GetSpawnEffectObject(Type::RainbowThrow); }
  static Spawned GetSpawnEffectObjectHBombBombMixCrush() { return GetSpawnEffectObject(Type::HBombBombMixCrush); }
  static Spawned GetSpawnEffectObjectVBombBombMixCrush() { return GetSpawnEffectObject(Type::VBombBombMixCrush); }
  static Spawned GetSpawnEffectObjectHVBombMixCrush() { return GetSpawnEffectObject(Type::HVBombMixCrush); }
};

}  // namespace Fizzgrove
