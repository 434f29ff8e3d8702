/*
 * Animates a spin in two stages: a steady whirl of eight turns, then a slowing landing on the
 * slice the caller names. The result is settled before anything moves, and the animation only
 * leads to it. Each stage starts from rest, and awaiting it follows the wheel's tween, while the
 * pointer runs on a tween of its own.
 */
#include "events/wheels/PrizeWheel.h"

#include <cmath>
#include "frame/SoundSFX.h"

namespace Fizzgrove {
namespace {

constexpr float kSliceDegrees = 360.0f / PrizeWheel::MaxItem;
constexpr float kSpinUpDelaySeconds = 0.01f;
constexpr float kSpinUpSeconds = 1;
constexpr int kSpinUpTurns = 8;
constexpr float kLandingSeconds = 5;
constexpr int kLandingTurns = 10;
constexpr float kPointerSwingDegrees = -36;
constexpr float kPointerSwingSeconds = 1.0f / 16;

}  // namespace

void PrizeWheel::Awake() {
  rouletteBody = Require("Body");
  selectBar = Require("Pointer");
}

Routine PrizeWheel::SpinTo(int slice) {
  co_await DoRotateBoardTween();
  co_await EndSpin(slice);
}

void PrizeWheel::Rest() {
  for (const Ref<SceneObject> part : {rouletteBody, selectBar}) {
    // A tween still running would overwrite the zero rotation on its next step, so it is killed
    // first.
    Tweens::Kill(part);
    part->SetLocalRotation(0);
  }
}

Tween PrizeWheel::DoRotateBoardTween() {
  Rest();
  // The handle is about to be replaced, and after that the old loop could no longer be stopped
  // through it.
  loopSound.Stop();
  loopSound = SoundSFX::Play("MZ_Lobby_wheel_loop");
  // One swing for each of the 64 slices that pass. The number is even, so the yoyo ends with the
  // pointer upright.
  constexpr int kSwings = kSpinUpTurns * MaxItem;
  Tweens::Rotate(selectBar, kPointerSwingDegrees, kSpinUpSeconds / kSwings)
      .SetEase(Ease::Linear)
      .SetLoops(kSwings, LoopType::Yoyo)
      .SetDelay(kSpinUpDelaySeconds);
  return Tweens::Rotate(rouletteBody, kSpinUpTurns * 360, kSpinUpSeconds)
      .SetEase(Ease::Linear)
      .SetDelay(kSpinUpDelaySeconds);
}

Tween PrizeWheel::EndSpin(int slice) {
  Rest();  // The spin-up ended on a whole turn, so nothing jumps.
  SoundSFX::Play("MZ_Lobby_wheel_end");
  // Each passing slice pushes the pointer aside and lets it snap back.
  const auto slices = static_cast<float>(kLandingTurns * MaxItem + slice);
  const auto tick = [pointer = selectBar](float passed) {
    // The swing grows with the fraction of a slice: 2.25 gives a quarter, -9 degrees, 3 gives the
    // full -36, and just past 3 it starts again near 0.
    pointer->SetLocalRotation(kPointerSwingDegrees * (passed + 1 - std::ceil(passed)));
  };
  Tweens::Sequence(selectBar)
      .Append(Tweens::Value(selectBar, 0, slices, slices * kPointerSwingSeconds, tick).SetEase(Ease::OutCirc))
      .Append(Tweens::Rotate(selectBar, 0, kPointerSwingSeconds));
  // Slice 3 makes 83 slices, or 3735 degrees: ten full turns and 135 degrees more.
  return Tweens::Rotate(rouletteBody, slices * kSliceDegrees, kLandingSeconds).SetEase(Ease::OutCirc);
}

}  // namespace Fizzgrove
