/*
 * Adds one sliding info block and a single board anchor to the shared HUD behaviour.
 */
#include "play/hud/InGameUIOrientationLandscape.h"

namespace Fizzgrove {

void InGameUIOrientationLandscape::Configure(const Properties& properties) {
  InGameUIOrientationVariable::Configure(properties);
  orientationType = OrientationType::Landscape;
  AnchorBoardPosition = Require("BoardCentre");
  TweenValueMainInfo.widget = Require("MainInfo");
}

void InGameUIOrientationLandscape::InitUITween() {
  InGameUIOrientationVariable::InitUITween();
  TweenValueMainInfo.Park({-400, 0});
}

void InGameUIOrientationLandscape::ShowUITween() {
  // Tested before the base call, which sets the flag. That call also runs this class's
  // InitUITween, so the block is parked and its rest known before Return.
  if (isShowUITween) return;
  InGameUIOrientationVariable::ShowUITween();
  TweenValueMainInfo.Return(0.8f, Ease::OutBack);
}

Vec2 InGameUIOrientationLandscape::GetBoardPosition() const { return GetGameCameraPosition(AnchorBoardPosition); }

}  // namespace Fizzgrove
