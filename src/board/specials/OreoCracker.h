#pragma once

#include "board/chips/Chip.h"

namespace Fizzgrove {

// A cracker. It falls like a chip, cannot be crushed, and is collected on an exit cell.
class OreoCracker : public Chip {
 public:
  void Awake() override;
  void Update() override;

 private:
  Routine CollectChip();
};

}  // namespace Fizzgrove
