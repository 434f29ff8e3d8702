#pragma once

#include "play/boosters/TargetedBooster.h"

namespace Fizzgrove {

// Sets off a line bomb in one cell, in the colour of the chip there.
class BoosterLineBomb : public TargetedBooster {
 protected:
  virtual Ref<SceneObject> SpawnBomb(int color) const = 0;

 private:
  Routine Strike(Ref<Slot> slot) override;
};

// Clears a row.
class BoosterHBomb : public BoosterLineBomb {
 public:
  BoosterHBomb() { boosterType = BoosterType::HBomb; }

 private:
  std::string_view GuideTextKey() const override { return "BOOSTER_GUIDE_HBOMB"; }
  Ref<SceneObject> SpawnBomb(int color) const override;
};

// Clears a column.
class BoosterVBomb : public BoosterLineBomb {
 public:
  BoosterVBomb() { boosterType = BoosterType::VBomb; }

 private:
  std::string_view GuideTextKey() const override { return "BOOSTER_GUIDE_VBOMB"; }
  Ref<SceneObject> SpawnBomb(int color) const override;
};

}  // namespace Fizzgrove
