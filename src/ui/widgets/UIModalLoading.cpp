/*
 * Names the panel and the length of each fade and leaves the fading itself to the base class.
 */
#include "ui/widgets/UIModalLoading.h"

namespace Fizzgrove {

void UIModalLoading::FadeIn(Action<> onEventFadeInEnd) {
  BeginFade(FadeState::FadeIn, Require("Panel"), FadeInTimes, std::move(onEventFadeInEnd));
}

void UIModalLoading::FadeOut(Action<> onEventFadeOutEnd) {
  BeginFade(FadeState::FadeOut, Require("Panel"), FadeOutTimes, std::move(onEventFadeOutEnd));
}

}  // namespace Fizzgrove
