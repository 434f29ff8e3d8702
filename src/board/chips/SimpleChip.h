#pragma once

#include "board/chips/Chip.h"

namespace Fizzgrove {

enum class SimpleChipSubType { None, Chameleon };

// The plain coloured chip. It can also be a chameleon, which changes its colour when asked, or carry five extra moves.
// Attribute: increaseMoveCount.
class SimpleChip : public Chip {
 public:
  float chameleonChangeDelay = 1;  // Seconds.
  bool increaseMoveCount = false;
  SimpleChipSubType subType = SimpleChipSubType::None;
  Ref<SceneObject> ObjChameleonIdle;

  void SetPowerupChameleon();
  // A chameleon starts to change its colour.
  virtual void DoDynamic();
  void AttachOCCToken() {}

  void Configure(const Properties& properties) override;
  void Awake() override;
  void OnDespawned() override;
  void PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) override;
  Routine DestroyChipFunction(bool isCombine) override;

 private:
  Routine ChangeColor();
};

}  // namespace Fizzgrove
