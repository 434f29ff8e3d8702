#pragma once

#include "ui/Popup.h"

namespace Fizzgrove {

// Shows the feed's popup picture in its button "Promotion", or "NoPromotion" when there is none.
class PopupCrossPromotion : public Popup {
 public:
  void OnPressDownload();

  void Awake() override;
  void Start() override;

 private:
  Ref<Image> _crossPromotionImage;
};

// Asks whether to leave the game, beside the promoted one.
class PopupAppQuit : public PopupCrossPromotion {
 public:
  void OnEventOK() override { Application::Quit(); }
};

}  // namespace Fizzgrove
