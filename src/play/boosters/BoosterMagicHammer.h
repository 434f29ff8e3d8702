#pragma once

#include "play/boosters/TargetedBooster.h"

namespace Fizzgrove {

// Crushes one cell.
class BoosterMagicHammer : public TargetedBooster {
 public:
  // While it is set, pastry bags and slimes ignore ordinary hits: the hammer gives them their own reaction.
  static inline bool isMagicHammerUsing = false;

  BoosterMagicHammer() { boosterType = BoosterType::Hammer; }
  void OnDestroy() override { isMagicHammerUsing = false; }

 private:
  std::string_view GuideTextKey() const override { return "BOOSTER_GUIDE_HAMMER"; }
  SFXIndex ArmingSound() const override { return SFXIndex::GameItemButtonClickHammer; }
  bool CheckCanCrush(Ref<Slot> slot) const override;
  Routine Strike(Ref<Slot> slot) override;
  void OnInUseChanged(bool inUse) override { isMagicHammerUsing = inUse; }
  void ProcessWorkingBlock(Ref<Slot> slot);
};

}  // namespace Fizzgrove
