/*
 * Hands pooled objects back on a timer, so callers need not release them. ShowOn sets that timer
 * at once, while Lob first moves its drop frame by frame and sets it on landing.
 */
#include "play/effects/Effects.h"

#include <array>

#include "board/spawn/Pooling.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/Utils.h"
#include "level/BoardPosition.h"

namespace Fizzgrove {

Ref<SceneObject> Effects::ShowOn(SpawnStringEffectType type, Ref<SceneObject> parent, float seconds) {
  const Ref<SceneObject> effect = SpawnStringEffect::GetSpawnEffectObject(type, parent);
  ReturnToPool(effect, seconds);
  return effect;
}

Routine Effects::Lob(Ref<SceneObject> drop, Vec2 thrower, Vec2 target) {
  constexpr float kArcHeight = 300;
  constexpr float kLingerSeconds = 0.5f;
  const Vec2 start = thrower + Vec2(0, 30);
  // For a thrower at height 100 and a target at 400, the control point lies at 700, midway across.
  const Vec2 control{(thrower.x + target.x) / 2, std::max(thrower.y, target.y) + kArcHeight};
  for (float t = 0; t < 1; t += Time::Delta()) {
    // The drop may go during the wait for a frame, hence the test on each pass.
    if (drop) drop->SetPosition(Utils::Bezier(t, start, control, target));
    co_await NextFrame();
  }
  if (drop) Tweens::Scale(drop, 0, 0.1f);
  ReturnToPool(drop, kLingerSeconds);
}

std::string_view Effects::ColorName(int colorId) {
  constexpr std::array<std::string_view, kChipColorCount> kNames{"red", "orange", "yellow", "green", "blue", "purple"};
  return kNames[colorId >= 0 && colorId < kChipColorCount ? colorId : 0];
}

}  // namespace Fizzgrove
