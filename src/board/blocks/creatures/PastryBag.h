#pragma once

#include "board/blocks/BlockInterface.h"
#include "play/BoosterType.h"

namespace Fizzgrove {

// Every few turns it throws chocolate at a plain chip and jails it. A hit makes it miss a turn, and the hammer puts it
// out of action for good. It never leaves its cell.
class PastryBag : public BlockInterface {
 public:
  int currentTurnCount = 0;
  bool isCrushed = false;
  bool isStunned = false;
  int makeChocolateCount = 1;  // Kept for the level data: a throw always makes one jail.
  int makeTurnCount = 1;       // Turns that pass between throws.

  bool EnableBoosterHammer() const override { return !isCrushed; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return false; }
  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;
  void CrushByBooster(BoosterType boosterType);
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;
  // Its step of the turn.
  Routine ShotChocolate();

  void Configure(const Properties& properties) override;

 private:
  Routine DoShotChocolate();
  Routine StunnedByCrush();
  Routine EndStun();
  Routine CrushByMagicHammer();

  Vec2 PosOffset{1.7f, 10};
  Ref<SceneObject> mObjCrushedEffect;  // The loop of the stun.
  Ref<SceneObject> objCrushedEffect;   // Its look after the hammer.
  RoutineHandle shotCoroutine;
};

}  // namespace Fizzgrove
