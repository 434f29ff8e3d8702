#pragma once

#include "board/cells/SlotGravity.h"
#include "play/GameMain.h"
#include "play/controller/BusyNote.h"

namespace Fizzgrove {

// Keeps the player from moving and the chips from falling while an obstacle acts. Play goes on when the last of several
// holds ends.
class PlayHold {
 public:
  explicit PlayHold(std::string source) : game_(GameMain::main), note_("a paused board", std::move(source)) {
    ++holders_;
    game_->isPlaying = false;
    game_->isLockDrop = true;
  }
  PlayHold(const PlayHold&) = delete;
  PlayHold& operator=(const PlayHold&) = delete;
  ~PlayHold() {
    if (--holders_ > 0 || !game_) return;
    game_->isLockDrop = false;
    if (game_->isGameResult) return;
    game_->isPlaying = true;
    SlotGravity::Reshading();
  }

 private:
  static inline int holders_ = 0;
  Ref<GameMain> game_;
  BusyNote note_;
};

}  // namespace Fizzgrove
