#pragma once

#include "analytics/AppEventTypes.h"
#include "ui/Popup.h"

namespace Fizzgrove {

// Tells the Halloween slot machine how the player came to it.
struct PopupDataHalloweenSlot : IPopupData {
  explicit PopupDataHalloweenSlot(
      Fizzgrove::eHalloweenSlotAccessed access = Fizzgrove::eHalloweenSlotAccessed::AUTOMATIC)
      : eHalloweenSlotAccessed(access) {}

  Fizzgrove::eHalloweenSlotAccessed eHalloweenSlotAccessed;
};

}  // namespace Fizzgrove
