/*
 * Flies a wing along a curve to its reserved cell and crushes that cell on arrival. Init stores
 * the target and starts InitWing, which waits, flies through Homing and then lands if a target is
 * left. The target is checked again each frame, so it may change or vanish on the way. Landing and
 * despawning both hand out the completion callback, and the first to do so empties it.
 */
#include "board/specials/Chip2x2Homing.h"

#include "board/BoardManager.h"
#include "board/BusyHold.h"
#include "board/Slot.h"
#include "board/spawn/Pooling.h"
#include "board/spawn/SpawnStringEffect.h"
#include "board/specials/Blast.h"
#include "board/specials/Chip2x2.h"
#include "frame/SoundSFX.h"
#include "frame/Utils.h"
#include "play/GameMain.h"

namespace Fizzgrove {
namespace {

constexpr float kCurvePerSecond = 0.85f;
constexpr float kSwell = 1.4f;  // How much larger it gets at the top of its flight.
constexpr float kSwellSeconds = 1.2f;

float EitherWay(int min, int max) {
  const int sign = Random::Visuals().Range(0, 2) == 0 ? 1 : -1;
  return static_cast<float>(sign * Random::Visuals().Range(min, max));
}

// Looking the cell up again tells a slot that is still in place from one whose position now
// belongs to another slot or to none.
bool IsOnLiveBoard(Ref<Slot> slot) { return slot && BoardManager::main->GetSlot(slot->Cell()) == slot; }

}  // namespace

void Chip2x2Homing::Init(Ref<Slot> targetSlot, int colorID, bool isPaint, Action<Ref<Slot>> onComplete) {
  object()->SetRotation(-45);
  bend_.y = EitherWay(200, 800);
  bend_.x = EitherWay(100, 200);
  _targetSlot = targetSlot;
  _isJelly = isPaint;
  _OnComplete = std::move(onComplete);
  StartRoutine(InitWing(colorID));
}

void Chip2x2Homing::OnDespawned() {
  Chip2x2::ReleaseTarget(std::exchange(_targetSlot, {}));
  // Taken back in mid-flight, it still tells whoever waits for it.
  std::exchange(_OnComplete, {})({});
}

Routine Chip2x2Homing::InitWing(int colorID) {
  // This lives in the routine's frame, so it spans the delay, the flight and the landing.
  const BusyHold inFlight(&GameMain::flyingWingCount, BusyNote::Of(*object()));
  co_await WaitSeconds(GameMain::BlockDropDelayTime);
  Tweens::PunchScale(object(), Vec2(kSwell), kSwellSeconds, 1, 1);
  co_await Homing();
  if (_targetSlot) Land(colorID);
  ReturnToPool(object());
}

Routine Chip2x2Homing::Homing() {
  KeepTargetValid();
  if (!_targetSlot) co_return;
  const Vec2 start = object()->Position();
  const Vec2 control = Lerp(start, _targetSlot->Position(), 0.5f) + bend_;
  // The flight takes about 1 / 0.85 = 1.18 seconds whatever the distance, which nearly matches the
  // 1.2 seconds of the swell.
  for (float t = 0; t < 1 && _targetSlot; t += Time::Delta() * kCurvePerSecond) {
    // The end point is read anew each frame, so the curve follows a moving cell while its start
    // and control point stay fixed.
    const Vec2 next = Utils::Bezier(t, start, control, _targetSlot->Position());
    // Two equal points give no direction, so the wing keeps its last rotation.
    if (!SamePoint(next, object()->Position())) object()->SetRotation(AngleOf(next - object()->Position()) - 90);
    object()->SetPosition(next);
    co_await NextFrame();
    KeepTargetValid();
  }
}

// A cell can scroll off the board, and a bring-down item cannot be crushed.
void Chip2x2Homing::KeepTargetValid() {
  const bool isGone = !IsOnLiveBoard(_targetSlot);
  const Ref<Chip> chip = isGone ? Ref<Chip>() : _targetSlot->GetChip();
  if (!isGone && !(chip && chip->chipType == ChipType::BringDown)) return;
  const Ref<Slot> other = Chip2x2::TargetSlot(_isJelly);
  // The replacement is reserved before the old target is released. Without a replacement, a cell
  // still on the board is kept, while one that is gone leaves the target empty and ends the flight
  // without a hit.
  if (other || isGone) Chip2x2::ReleaseTarget(std::exchange(_targetSlot, other));
}

void Chip2x2Homing::Land(int colorID) {
  SoundSFX::Play(SFXIndex::Bomb2x2End);
  Blast{.colorId = colorID, .paintsJelly = _isJelly}.Hit(_targetSlot->Cell());
  // Emptied here, so that the despawn after landing does not report a second time with no cell.
  std::exchange(_OnComplete, {})(_targetSlot);
  SpawnStringEffect::Show(SpawnStringEffectType::FX_2x2Hit, _targetSlot->Position(), 1);
}

}  // namespace Fizzgrove
