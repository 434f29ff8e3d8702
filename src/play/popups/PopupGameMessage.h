#pragma once

#include "ui/Popup.h"

namespace Fizzgrove {

// A banner that slides up into the middle of the game scene, rests, and slides out again; then it closes. It can be
// dismissed only while it rests. Attributes: tweenValueInTime, tweenValueShowingTime, tweenValueOutTime.
class PopupGameMessage : public Popup {
 public:
  Routine ShowTween();
  Routine HideTween();

  void Configure(const Properties& properties) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEventClose() override;
  void SoundPlayShow() override {}
  void SoundPlayHide() override {}

 protected:
  // Ends the rest early. False when it is not resting, or already leaving.
  bool Dismiss();

  float tweenValueInTime = 2.0f;
  float tweenValueShowingTime = 2.0f;
  bool _canClose = true;

 private:
  Ref<SceneObject> BGRectTransform, ObjectMainView;
  RoutineHandle CoroutineShowTween;
  float tweenValueOutTime = 1.4f;
  float fromY = 0;
  bool isShowing = false;
  bool stopShowDelay = false;
  bool tweenIsOver = false;
};

}  // namespace Fizzgrove
