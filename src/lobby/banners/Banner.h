#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// A notice that drops in from the top edge, rests, slides back and removes itself. Attributes: tweenValueShowingTime,
// and stopShowDelay for one that stays.
class Banner : public Behaviour {
 public:
  bool isShowing = false;

  virtual void CloseBanner();
  Routine ShowTween();
  Routine HideTween();

  void Configure(const Properties& properties) override;
  void Start() override;
  void Update() override;

 private:
  Ref<SceneObject> BGRectTransform, ObjectMainView;
  float tweenValueShowingTime = 2;
  bool stopShowDelay = false;
};

}  // namespace Fizzgrove
