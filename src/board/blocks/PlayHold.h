#pragma once

#include "board/cells/SlotGravity.h"
#include "play/GameMain.h"

namespace Fizzgrove {

// Keeps the player from moving and the chips from falling while an obstacle acts. The two are plain flags, so the first
// of several holds to end lets play go on.
class PlayHold {
 public:
  PlayHold() : game_(GameMain::main) {
    game_->isPlaying = false;
    game_->isLockDrop = true;
  }
  PlayHold(const PlayHold&) = delete;
  PlayHold& operator=(const PlayHold&) = delete;
  ~PlayHold() {
    if (!game_) return;
    game_->isLockDrop = false;
    if (game_->isGameResult) return;
    game_->isPlaying = true;
    SlotGravity::Reshading();
  }

 private:
  Ref<GameMain> game_;
};

}  // namespace Fizzgrove
