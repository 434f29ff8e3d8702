#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// The picture behind the board: that of the level's episode, large enough to cover any screen.
class GameBackdrop : public Behaviour {
 public:
  static const Sprite* SpriteOfLevel(int level);

  void Start() override;
  void LayOut() override;
};

}  // namespace Fizzgrove
