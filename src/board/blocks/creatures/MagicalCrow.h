#pragma once

#include "board/blocks/creatures/Crow.h"

namespace Fizzgrove {

// A crow that eats a special beside it rather than walk.
class MagicalCrow : public Crow {
 public:
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;

 protected:
  const Breed& breed() const override;
  Routine DoMoveCrow() override;

 private:
  Routine Eat(Ref<Slot> prey);
};

}  // namespace Fizzgrove
