#pragma once

#include "play/GameMain.h"

namespace Fizzgrove {

// Raises one of the level controller's busy counters for as long as it lives. As a local of a routine it lowers the
// counter however the routine ends.
class BusyHold {
 public:
  explicit BusyHold(int GameMain::*counter) : game_(GameMain::main), counter_(counter) { ++(*game_.*counter_); }
  BusyHold(const BusyHold&) = delete;
  BusyHold& operator=(const BusyHold&) = delete;
  ~BusyHold() {
    if (game_ && *game_.*counter_ > 0) --(*game_.*counter_);
  }

 private:
  Ref<GameMain> game_;
  int GameMain::*counter_;
};

}  // namespace Fizzgrove
