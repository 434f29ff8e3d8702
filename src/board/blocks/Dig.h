#pragma once

#include "board/blocks/LayeredBlock.h"

namespace Fizzgrove {

// Earth of a digging level. Its block type says what the last hit brings out: a candy or a treasure for the goals, an
// explosion, five moves or a blast along the column.
class Dig : public LayeredBlock {
 public:
  bool EnableBoosterCandyPack() const override { return false; }
  void BlockCrush(int fromCrushId, int subId) override;

 private:
  void PlayCrushSound(IBlockType type) const;
  Routine Break();
  void Explode() const;
  void BlastColumn() const;
  void GiveMoves() const;
};

}  // namespace Fizzgrove
