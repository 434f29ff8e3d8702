#pragma once

#include "play/boosters/TargetedBooster.h"

namespace Fizzgrove {

// Bursts over one cell and sends a clearing wave across the whole board.
class BoosterCandyPack : public TargetedBooster {
 public:
  BoosterCandyPack() { boosterType = BoosterType::CandyPack; }

 private:
  std::string_view GuideTextKey() const override { return "BOOSTER_GUIDE_CANDYPACK"; }
  bool CanStrike() const override;
  Routine Strike(Ref<Slot> slot) override;
};

}  // namespace Fizzgrove
