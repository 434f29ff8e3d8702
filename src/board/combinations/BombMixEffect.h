#pragma once

#include <vector>

#include "board/chips/Chip.h"
#include "board/combinations/BombPair.h"
#include "board/specials/Blast.h"

namespace Fizzgrove {

class Slot;
class SlotForChip;

// The base of the effects that two swapped specials become. An effect sits in the cell of the swap as its chip, but
// neither falls nor matches. Whatever it holds (its cells, the drop lock, a sound) is given back when it is despawned.
class BombMixEffect : public Chip {
 public:
  bool destroingLock = true;  // Set while it works: a crush on its own cell must not end it.
  int targetId = -1;
  int subId = -1;

  static bool ContainsPair(BombPair pair);
  static bool ContainsPair(ChipType pa, ChipType pb) { return ContainsPair({pa, pb}); }
  // Starts the pair's effect in `slot`, the cell into which the chip from `slotFrom` was dragged.
  static void Mix(BombPair pair, Ref<SlotForChip> slot, Ref<SlotForChip> slotFrom, int targetId, int subId);
  static void Mix(ChipType pa, ChipType pb, Ref<SlotForChip> slot, Ref<SlotForChip> slotFrom, int targetId, int subId,
                  Side /*swapDirection*/ = Side::Null) {
    Mix({pa, pb}, slot, slotFrom, targetId, subId);
  }

  void StartMixEffect() { StartRoutine(Run(MixEffect())); }
  Routine DestroyChipFunction(bool isCombine) override;
  void OnSpawned() override;
  void OnDespawned() override;

 protected:
  // The effect's own work. It begins once the effect lies in a cell, and the effect ends with it.
  virtual Routine MixEffect() = 0;
  Routine Run(Routine work);

  // Keeps the board busy, and makes what follows a new board event.
  void BeginBlast();
  void LockDrop();
  void ReleaseCells();

  Ref<Slot> home_;
  BoardPosition cell_;
  Blast blast_;  // Its colours, and the jelly of its cell.

 private:
  std::vector<Ref<Slot>> lockGravitySlots_;
  bool locksDrop_ = false;
};

}  // namespace Fizzgrove
