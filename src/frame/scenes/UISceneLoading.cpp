/*
 * Picks the panel that belongs to an effect, colours the overlay and hands the panel to BeginFade
 * with the time for that direction.
 */
#include "frame/scenes/UISceneLoading.h"

namespace Fizzgrove {

void UISceneLoading::Configure(const Properties& properties) {
  properties.Read("FadeInDefaultTimes", FadeInDefaultTimes);
  // The order follows SceneChangeEffect: Color is 0 and finds the first entry. None is -1, for
  // which at() in FadeIn throws, so callers must leave the fade out themselves.
  PanelsGroupChangeEffect = {Require("Color")};
  ImageColorFade = Require<Image>("Color");
}

void UISceneLoading::FadeIn(SceneType, SceneChangeEffect effect, Action<> onEventFadeInEnd, Color fadeColor) {
  currentPanel = PanelsGroupChangeEffect.at(static_cast<int>(effect));
  for (const Ref<SceneObject> panel : PanelsGroupChangeEffect) panel->SetActive(panel == currentPanel);
  ImageColorFade->SetColor(fadeColor);
  BeginFade(FadeState::FadeIn, currentPanel, FadeInDefaultTimes, std::move(onEventFadeInEnd));
}

void UISceneLoading::FadeOut(Action<> onEventFadeOutEnd) {
  if (currentPanel) BeginFade(FadeState::FadeOut, currentPanel, FadeOutDefaultTimes, std::move(onEventFadeOutEnd));
}

}  // namespace Fizzgrove
