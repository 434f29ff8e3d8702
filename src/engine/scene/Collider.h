#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

// Lets a point in the world find this object, by its rectangle.
class BoxCollider : public Behaviour {
 public:
  // The most recently enabled collider that holds the point.
  static Ref<BoxCollider> At(Vec2 worldPoint);
  static std::vector<Ref<BoxCollider>> AllAt(Vec2 worldPoint);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
