#pragma once

#include "frame/Prelude.h"
#include "level/CollectBlockType.h"

namespace Fizzgrove {

// A goal's picture with no count.
class CollectBlockOnlyIcon : public Behaviour {
 public:
  void SetData(CollectBlockType /*collectType*/, const Sprite* targetSprite) { ImageTarget->SetSprite(targetSprite); }

  void Configure(const Properties&) override { ImageTarget = Require<Image>("Icon"); }

 private:
  Ref<Image> ImageTarget;
};

}  // namespace Fizzgrove
