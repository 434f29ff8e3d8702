#pragma once

#include <string>
#include <string_view>

#include "play/GameMain.h"

namespace Fizzgrove {

// Writes down, for as long as it lives, who holds one of the level controller's busy counters or flags, so that a
// board that never comes to rest can tell what keeps it busy. It raises nothing itself.
class BusyNote {
 public:
  BusyNote(std::string_view what, std::string source) : game_(GameMain::main) {
    if (game_) id_ = game_->NoteBusy(what, std::move(source));
  }
  BusyNote(const BusyNote&) = delete;
  BusyNote& operator=(const BusyNote&) = delete;
  ~BusyNote() {
    if (game_) game_->ForgetBusy(id_);
  }

  // The name of the object and the cell under it, such as "JamBottle_6 on (0, 4)".
  static std::string Of(const SceneObject& piece);
  // "animate" for &GameMain::animate, and so on for every busy counter.
  static std::string_view NameOf(int GameMain::*counter);

 private:
  Ref<GameMain> game_;
  int id_ = 0;
};

}  // namespace Fizzgrove
