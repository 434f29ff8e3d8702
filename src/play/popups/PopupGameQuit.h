#pragma once

#include "play/popups/LevelLossPopup.h"

namespace Fizzgrove {

// Asks whether to leave the level. OK quits; closing returns to the board.
class PopupGameQuit : public LevelLossPopup {
 public:
  void Awake() override;
  void OnEventOK() override;
  void OnEventClose() override;
};

}  // namespace Fizzgrove
