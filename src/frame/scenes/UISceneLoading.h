#pragma once

#include "frame/scenes/SceneType.h"
#include "ui/widgets/FadingOverlay.h"

namespace Fizzgrove {

// The colour that covers the screen while the scene changes. It has a child for each effect, named after it.
// Attribute: FadeInDefaultTimes.
class UISceneLoading : public FadingOverlay {
 public:
  static constexpr float FadeOutDefaultTimes = 0.8f;
  float FadeInDefaultTimes = 0.6f;

  void FadeIn(SceneType newSceneType, SceneChangeEffect effect, Action<> onEventFadeInEnd, Color fadeColor);
  // Does nothing unless it has ever faded in.
  void FadeOut(Action<> onEventFadeOutEnd = {});

  void Configure(const Properties& properties) override;

 private:
  std::vector<Ref<SceneObject>> PanelsGroupChangeEffect;
  Ref<Image> ImageColorFade;
  Ref<SceneObject> currentPanel;
};

}  // namespace Fizzgrove
