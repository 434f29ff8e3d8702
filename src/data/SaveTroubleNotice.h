#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// Tells the player, once in a run, that their progress is not being kept: a saved record that could not be read at the
// start, or one that cannot be written now. It speaks as soon as the lobby is shown.
class SaveTroubleNotice : public Behaviour {
 public:
  void Update() override;

 private:
  bool toldUnread_ = false, toldUnwritten_ = false;
};

}  // namespace Fizzgrove
