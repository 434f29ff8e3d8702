#pragma once

#include "board/chips/Chip.h"

namespace Fizzgrove {

// The object of a bring-down level. It falls like a chip but nothing matches or crushes it: it leaves only by an exit.
class BringDownChip : public Chip {
 public:
  enum class BringDownSpriteType { Hat, Bag, Shoes };

  BringDownSpriteType spriteType = BringDownSpriteType::Hat;

  void Awake() override;
  void Update() override;
  void OnSpawned() override;
  void OnSlotChanged() override;
  Routine CollectChip();

 private:
  bool HasReachedExit() const;
  float ThrowToGoal(Ref<SceneObject> swallow);

  Ref<SlotForChip> _previousParentSlot;
};

}  // namespace Fizzgrove
