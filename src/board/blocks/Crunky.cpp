/*
 * Wears the biscuit down by at most one hit per board event, with targetLevel reset to level each
 * time.
 */
#include "board/blocks/Crunky.h"

#include "frame/SoundSFX.h"

namespace Fizzgrove {

void Crunky::Initialize() {
  LayeredBlock::Initialize();
  SetLevel();
}

void Crunky::BlockCrush(int, int) {
  if (!TakeHitOfThisEvent()) return;
  SoundSFX::PlayCap(SFXIndex::CrackerRemove);
  LoseLayer();
  SetLevel();
  if (level > 0) return ReportGoalProgress(CollectBlockType::Crunky);
  CollectAtOnce(CollectBlockType::Crunky);
  LeaveCell();
  // The cell is already open; only the object lingers.
  Destroy(object(), kCrumbSeconds);
}

}  // namespace Fizzgrove
