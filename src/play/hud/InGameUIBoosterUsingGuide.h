#pragma once

#include <vector>

#include "frame/Prelude.h"
#include "play/BoosterType.h"

namespace Fizzgrove {

// The overlay that explains the armed booster. While it shows, only that booster's button can be pressed.
class InGameUIBoosterUsingGuide : public Behaviour {
 public:
  Ref<Text> textGuide;
  bool registComplete = false;

  void RegistBoosterButton(Ref<Button> button);
  void SetIconImage(BoosterType boosterType);
  void SetIconOn() { ShowIcon(true); }
  void SetIconOff() { ShowIcon(false); }
  void SetBackGroundOn() { bg->SetActive(true); }
  void SetBackGroundOff() { bg->SetActive(false); }
  void TurnOnOnlyOneBoosterUI(int uiIndex);

  void Configure(const Properties& properties) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowIcon(bool shown);

  Ref<SceneObject> bg, circle, boardTopLocalPositionAboutGuide;
  Ref<Image> boosterIcon, boosterIconShadow;
  std::vector<Ref<Button>> boosterButtons;
  std::vector<const Sprite*> SpriteBoosterIcon;
};

}  // namespace Fizzgrove
