#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// Marks a chip that counted for the block-collect event.
class GetBlockEffect : public Behaviour {
 public:
  // A chip colour, or else a server item index.
  void Init(int getId);
};

}  // namespace Fizzgrove
