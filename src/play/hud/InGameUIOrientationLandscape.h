#pragma once

#include "play/hud/InGameUIOrientationVariable.h"

namespace Fizzgrove {

// The HUD's layout for a wide screen: all figures in one block to the left of the board.
class InGameUIOrientationLandscape : public InGameUIOrientationVariable {
 public:
  void InitUITween() override;
  void ShowUITween() override;
  Vec2 GetBoardPosition() const override;

  void Configure(const Properties& properties) override;

 private:
  Ref<SceneObject> AnchorBoardPosition;
  Slide TweenValueMainInfo;
};

}  // namespace Fizzgrove
