#pragma once

#include "lobby/banners/Banner.h"
#include "ui/UIManager.h"

namespace Fizzgrove {

// Says that the store has a newer version, with a button that leads there.
class BannerUpdateNotification : public Banner {
 public:
  static void PressGoToMarketButton() { Application::OpenUrl(UIManager::StoreURL()); }

  void Awake() override { OnClick("GoToMarket", &BannerUpdateNotification::PressGoToMarketButton); }
};

}  // namespace Fizzgrove
