#pragma once

#include "ui/Popup.h"
#include "ui/widgets/UIOptionButton.h"

namespace Fizzgrove {

// The settings: the two sound switches, help, the player's id, and the way out of the game or the level.
class PopupSetting : public Popup {
 public:
  void SetPopup(UIOptionButton::OptionMenuType type);

  // A toggle that is on means that its sound is off.
  void OnToggleSoundBGMButton(bool changed);
  void OnToggleSoundEffectButton(bool changed);
  void OnPressTitle();
  void OnPressGameQuit();
  void OnHelpButtonClicked();
  void OnRestoreButtonClicked();
  void OnCopyDeviceIdButtonClicked();
  // There is no game service to sign in to, so the layout has no buttons for these.
  void OnPressGPGSRanking() {}
  void OnPressGPGSAchievement() {}
  void OnPressGPGSLoginOrLogout() {}

  void Awake() override;
  void OnEnable() override;

 private:
  Ref<Toggle> ToggleSoundBGMButton, ToggleSoundEffectButton;
};

}  // namespace Fizzgrove
