#pragma once

#include "play/GameMain.h"
#include "play/controller/BusyNote.h"

namespace Fizzgrove {

// Raises one of the level controller's busy counters for as long as it lives, and notes who holds it. As a local of a
// routine it lowers the counter however the routine ends.
class BusyHold {
 public:
  BusyHold(int GameMain::*counter, std::string source)
      : game_(GameMain::main), counter_(counter), note_(BusyNote::NameOf(counter), std::move(source)) {
    ++(*game_.*counter_);
  }
  BusyHold(const BusyHold&) = delete;
  BusyHold& operator=(const BusyHold&) = delete;
  ~BusyHold() {
    if (game_ && *game_.*counter_ > 0) --(*game_.*counter_);
  }

 private:
  Ref<GameMain> game_;
  int GameMain::*counter_;
  BusyNote note_;
};

}  // namespace Fizzgrove
