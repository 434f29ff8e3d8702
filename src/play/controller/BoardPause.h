#pragma once

#include <source_location>

#include "play/controller/BusyNote.h"

namespace Fizzgrove {

// Holds play for as long as it lives: no input, no hints, no matches, and the level routine waits. Play goes on
// afterwards unless the level has got its result meanwhile.
class BoardPause {
 public:
  enum Extent {
    kPlayOnly,  // Crushed chips may still be replaced.
    kFreeze,    // The board also counts as busy, and nothing falls.
  };

  explicit BoardPause(Extent extent = kPlayOnly, std::source_location by = std::source_location::current())
      : freezes_(extent == kFreeze), note_(freezes_ ? "a frozen board" : "a paused board", by.function_name()) {
    game_->isPlaying = false;
    if (!freezes_) return;
    ++game_->animate;
    game_->isLockDrop = true;
  }

  ~BoardPause() {
    if (!game_) return;
    game_->isPlaying = !game_->isGameResult;
    if (!freezes_) return;
    --game_->animate;
    game_->isLockDrop = false;
  }

  BoardPause(const BoardPause&) = delete;
  BoardPause& operator=(const BoardPause&) = delete;

 private:
  Ref<GameMain> game_ = GameMain::main;
  bool freezes_;
  BusyNote note_;
};

}  // namespace Fizzgrove
