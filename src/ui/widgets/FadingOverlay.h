#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// The base of an overlay that fades a panel in and out. Its object is active from the start of a fade-in to the end of
// a fade-out.
class FadingOverlay : public Behaviour {
 public:
  enum class FadeState { None, FadeIn, FadeOut };

  FadeState CurFadeState = FadeState::None;

  void Update() override;

 protected:
  // Starts from the far end, whatever the panel shows now.
  void BeginFade(FadeState state, Ref<SceneObject> panel, float seconds, Action<> onComplete);

 private:
  Ref<SceneObject> panel_;
  float elapsed_ = 0, duration_ = 0;
  Action<> onComplete_;
};

}  // namespace Fizzgrove
