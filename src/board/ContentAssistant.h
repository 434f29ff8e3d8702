#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// The catalogue of the board objects that are not pooled: cells, blocks, walls and markers. Its keys are the names of
// their templates. A copy lies under the catalogue, and so in the game scene, unless it is given another parent.
class ContentAssistant : public Behaviour {
 public:
  static inline Ref<ContentAssistant> main;

  Ref<SceneObject> zObj;  // The copy placed last.

  // A new copy, at its parent's origin; empty when the catalogue has no such key.
  Ref<SceneObject> GetItem(std::string_view key, Ref<SceneObject> parent = {});
  // The same, at a world position.
  Ref<SceneObject> GetItem(std::string_view key, Vec2 position);
  Ref<SceneObject> GetItem(std::string_view key, Vec2 position, float degrees);

  void Awake() override { main = this; }
};

}  // namespace Fizzgrove
