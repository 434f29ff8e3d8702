/*
 * Crushes a row or column as two fronts that leave the bomb's cell together and move one cell
 * every 0.04 seconds. The origin and its jelly are read first, because the chip leaves its slot
 * before the fronts start.
 */
#include "board/specials/LineBomb.h"

#include "board/Slot.h"
#include "frame/SoundSFX.h"
#include "play/GameMain.h"

namespace Fizzgrove {

void LineBomb::Awake() {
  SpecialChip::Awake();
  chipType = axis_ == Axis::Row ? ChipType::HBomb : ChipType::VBomb;
  aniType = IdleAnimationType::ColorHVBomb;
}

void LineBomb::ShowCreateEffect() {
  using enum SpawnStringBlockType;
  SpecialChip::ShowCreateEffect();
  PlayCreateEffect((axis_ == Axis::Row ? HBombMakeRed : VBombMakeRed) + id, GameMain::BlockDropDelayTime, 0.45f);
}

Routine LineBomb::DestroyChipFunction(bool) {
  const BoardPosition origin = GetSlot()->Cell();
  const Blast blast{.colorId = id, .paintsJelly = HasJelly(origin)};
  BeginGoingOff();
  SoundSFX::PlayCap(SFXIndex::BoosterRocket);
  ShowLineBlast(id, axis_, Position(), 1.2f);
  // Without a colour there is no beam to wait for.
  if (id != kNoColor) co_await WaitSeconds(0.2f);

  ParentRemove();
  const auto [oneWay, otherWay] = SidesOf(axis_);
  // Each front has its own copy, so jelly met on one side starts painting on that side alone.
  Blast oneFront = blast, otherFront = blast;
  // The count covers a bomb at either end of the line; steps beyond the edge hit nothing.
  for (int distance = 1; distance < kBoardSide; ++distance) {
    oneFront.HitCarryingJelly(StepsFrom(origin, oneWay, distance), oneWay);
    otherFront.HitCarryingJelly(StepsFrom(origin, otherWay, distance), otherWay);
    co_await WaitSeconds(Blast::kWaveStepSeconds);
  }
  Blast::HitOrigin(origin);
  ReturnToPool();
}

}  // namespace Fizzgrove
