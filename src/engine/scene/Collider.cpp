/*
 * Keeps one shared list of the enabled box colliders in the order of their enabling, and tests a
 * world point against each in its object's own space; later ones are put first in the result.
 */
#include "engine/scene/Collider.h"

#include "engine/core/Forever.h"

namespace engine {
namespace {

std::vector<Ref<BoxCollider>>& EnabledColliders() { return Forever<std::vector<Ref<BoxCollider>>>(); }

}  // namespace

std::vector<Ref<BoxCollider>> BoxCollider::AllAt(Vec2 worldPoint) {
  std::vector<Ref<BoxCollider>> found;
  for (const auto collider : EnabledColliders()) {
    // A transform without an inverse holds no point.
    const auto toLocal = collider->object()->World().Inverse();
    if (toLocal && collider->object()->LocalRect().Contains((*toLocal)(worldPoint)))
      found.insert(found.begin(), collider);
  }
  return found;
}

Ref<BoxCollider> BoxCollider::At(Vec2 worldPoint) {
  const auto found = AllAt(worldPoint);
  return found.empty() ? Ref<BoxCollider>() : found.front();
}

void BoxCollider::OnEnable() { EnabledColliders().emplace_back(this); }

void BoxCollider::OnDisable() { std::erase(EnabledColliders(), Ref<BoxCollider>(this)); }

}  // namespace engine
