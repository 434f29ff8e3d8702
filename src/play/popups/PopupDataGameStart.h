#pragma once

#include "ui/Popup.h"

namespace Fizzgrove {

// The level that a start popup is opened for.
struct PopupDataGameStart : IPopupData {
  explicit PopupDataGameStart(int level) : Level(level) {}

  int Level;
};

}  // namespace Fizzgrove
