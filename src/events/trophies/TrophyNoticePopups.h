#pragma once

#include "ui/Popup.h"

namespace Fizzgrove {

class TrophyManager;

// A word about the trophies, with one button that closes it.
class TrophyNoticePopup : public Popup {
 public:
  void Awake() override;

  void OnPressButton() { OnEventClose(); }

 protected:
  Inject<TrophyManager> _trophyManager;
};

// Announces trophy mode to a player who has not come far enough.
class PopUpTrophyUpComing : public TrophyNoticePopup {};

// Introduces trophy mode, once.
class PopUpTrophyOpening : public TrophyNoticePopup {
 public:
  void OnEventClose() override;
};

// Celebrates that every trophy is won.
class PopUpTrophyMaster : public TrophyNoticePopup {
 public:
  void Start() override;
};

}  // namespace Fizzgrove
