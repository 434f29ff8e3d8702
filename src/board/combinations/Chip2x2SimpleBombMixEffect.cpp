/*
 * Flies one wing, then hits a diamond of cells around its landing place, and that place itself
 * last.
 */
#include "board/combinations/Chip2x2SimpleBombMixEffect.h"

#include "board/BoardManager.h"
#include "board/BusyHold.h"
#include "frame/SoundSFX.h"

namespace Fizzgrove {

Routine Chip2x2SimpleBombMixEffect::MixEffect() {
  const BusyHold untilTheBlastEnds(&GameMain::flyingWingCount, BusyNote::Of(*object()));
  TakeOff();
  LaunchWing();
  co_await WingsLanded();

  GameMain::main->EventCounter();
  ShowAreaBlast(id, BoardManager::main->GetSlotPosition(landing_.x, landing_.y), 1.5f);
  SoundSFX::PlayCap(SFXIndex::SimpleBombRemove);
  // Built anew rather than taken from blast_, so subId is left at its default.
  const Blast blast{.colorId = id, .paintsJelly = blast_.paintsJelly};
  for (const auto& arm : DiamondArms()) {
    for (const BoardPosition offset : arm) blast.Hit(landing_ + offset);
  }
  Blast::HitOrigin(landing_);
  // The hold taken at the start lasts through this wait too.
  co_await WaitSeconds(0.8f);
}

}  // namespace Fizzgrove
