/*
 * Counts the running effects and keeps the manager's object active from the first start to the
 * last end, while Reset drops them all at once.
 */
#include "ui/UIOverlayEffectManager.h"

namespace Fizzgrove {
namespace {

constexpr float kFireworksSeconds = 3.2f;

}  // namespace

void UIOverlayEffectManager::ShowEffectRibbonFireworks() {
  StartEffect();
  StartRoutine(RibbonFireworks());
}

Routine UIOverlayEffectManager::RibbonFireworks() {
  const Ref<SceneObject> fireworks = Instantiate("EffectRibbonFireworks", object());
  co_await WaitSeconds(kFireworksSeconds);
  Destroy(fireworks);
  EndEffect();
}

void UIOverlayEffectManager::StartEffect() {
  ++showObjCount;
  object()->SetActive(true);
}

void UIOverlayEffectManager::EndEffect() {
  if (--showObjCount == 0) object()->SetActive(false);
}

void UIOverlayEffectManager::Reset() {
  // A routine left running would call EndEffect after the count is cleared and take it to -1.
  StopAllRoutines();
  object()->DestroyChildren();
  showObjCount = 0;
  object()->SetActive(false);
}

}  // namespace Fizzgrove
