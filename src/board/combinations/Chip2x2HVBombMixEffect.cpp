/*
 * Flies one wing to its target, then sends a line wave out from where it landed and hits the
 * landing cell last.
 */
#include "board/combinations/Chip2x2HVBombMixEffect.h"

#include "board/BoardManager.h"
#include "board/BusyHold.h"
#include "frame/SoundSFX.h"

namespace Fizzgrove {

void Chip2x2HVBombMixEffect::Configure(const Properties& properties) {
  WingMixEffect::Configure(properties);
  properties.Read("powerUp", powerUp);
}

Routine Chip2x2HVBombMixEffect::MixEffect() {
  // Lives as long as the routine, so the hold covers the wave as well as the flight.
  const BusyHold untilTheWaveEnds(&GameMain::flyingWingCount, BusyNote::Of(*object()));
  TakeOff();
  LaunchWing();
  co_await WingsLanded();

  // Every value but ColorHBomb clears a column.
  const Axis axis = powerUp == Powerup::ColorHBomb ? Axis::Row : Axis::Column;
  GameMain::main->EventCounter();
  ShowLineBlast(id, axis, BoardManager::main->GetSlotPosition(landing_.x, landing_.y), 1.5f);
  SoundSFX::Play(SFXIndex::HVBombMix);
  co_await WaitSeconds(0.15f);
  co_await Wave(blast_, landing_, axis);
  co_await WaitSeconds(0.12f);
  Blast::HitOrigin(landing_);
}

}  // namespace Fizzgrove
