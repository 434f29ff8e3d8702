#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// Dresses a piece of an item's flight: its image "Item" and its caption "Reward", both optional.
class GetItemEffect : public Behaviour {
 public:
  void Init(const Sprite* sprite, bool isOn) const {
    if (const Ref<Image> item = Find<Image>("Item")) item->SetSprite(sprite);
    if (const Ref<SceneObject> caption = Find("Reward")) {
      Log::DebugInfo("{}", isOn);
      caption->SetActive(isOn);
    }
  }
};

}  // namespace Fizzgrove
