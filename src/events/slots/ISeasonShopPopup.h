#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// A season event's special offer, which the way to the coin shop may open first.
class ISeasonShopPopup {
 public:
  virtual ~ISeasonShopPopup() = default;

  // Runs after the popup has closed.
  Action<> ActionCloseEvent;
};

}  // namespace Fizzgrove
