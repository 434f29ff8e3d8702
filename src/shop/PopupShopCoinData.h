#pragma once

#include "ui/Popup.h"

namespace Fizzgrove {

struct PopupShopCoinData : IPopupData {
  explicit PopupShopCoinData(bool hideCurrencyMenuOnClose) : HideCurrencyMenuOnClose(hideCurrencyMenuOnClose) {}

  // False leaves the coin counter over the popups when the shop closes.
  bool HideCurrencyMenuOnClose;
};

}  // namespace Fizzgrove
