#pragma once

#include "ui/widgets/FadingOverlay.h"

namespace Fizzgrove {

// The spinner that covers the screen during a wait. It fades its child "Panel".
class UIModalLoading : public FadingOverlay {
 public:
  static constexpr float FadeInTimes = 0.4f, FadeOutTimes = 0.4f;

  void FadeIn(Action<> onEventFadeInEnd = {});
  void FadeOut(Action<> onEventFadeOutEnd = {});
};

}  // namespace Fizzgrove
