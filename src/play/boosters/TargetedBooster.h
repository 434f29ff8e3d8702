#pragma once

#include <string_view>

#include "frame/SFXIndex.h"
#include "play/boosters/Booster.h"

namespace Fizzgrove {

class Chip;
class Slot;

// A booster that is armed by its button and then strikes the cell that the player taps. It costs no move.
class TargetedBooster : public Booster {
 public:
  void UseBooster(bool isTutorial = false) override;
  void CancelBooster() override;

 protected:
  virtual std::string_view GuideTextKey() const = 0;
  virtual SFXIndex ArmingSound() const { return SFXIndex::GameItemButtonClickCandyBomb; }
  virtual bool CheckCanCrush(Ref<Slot>) const { return true; }
  // When it cannot, the use is given up at no cost.
  virtual bool CanStrike() const { return true; }
  virtual Routine Strike(Ref<Slot> slot) = 0;
  // Told when the wait for a target begins, and when the use is over or given up.
  virtual void OnInUseChanged(bool) {}

  // Makes room in the cell for the booster's own chip. Answers the chip that must survive it, if there is one.
  static Ref<Chip> ClearCellForStrike(Ref<Slot> slot);
  // Shows a template over the board for a while; empty when there is no such template.
  static Ref<SceneObject> ShowEffect(std::string_view templateName, Vec2 position, float seconds);

 private:
  Routine AimAndStrike();

  RoutineHandle use_;
};

}  // namespace Fizzgrove
