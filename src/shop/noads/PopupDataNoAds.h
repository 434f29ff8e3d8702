/*
 * Tells PopupNoAds whether an interstitial opened it, which decides if the one-day pause restarts.
 */
#pragma once

#include "ui/Popup.h"

namespace Fizzgrove {

struct PopupDataNoAds : IPopupData {
  explicit PopupDataNoAds(bool openedByInterstitialAds) : OpenedByInterstitialAds(openedByInterstitialAds) {}

  bool OpenedByInterstitialAds;
};

}  // namespace Fizzgrove
