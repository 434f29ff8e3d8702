#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// The three named pools. Each is empty while its object does not exist.
class GamePools {
 public:
  static Ref<Pool> PoolGameBlocks() { return Pool::Named("Blocks"); }
  static Ref<Pool> PoolGameEffect() { return Pool::Named("GameEffect"); }
  static Ref<Pool> PoolGamePlaying() { return Pool::Named("GamePlaying"); }

  static bool IsEnablePoolGameBlocks() { return static_cast<bool>(PoolGameBlocks()); }
  static bool IsEnablePoolGameEffect() { return static_cast<bool>(PoolGameEffect()); }
};

}  // namespace Fizzgrove
