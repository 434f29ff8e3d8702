/*
 * Returns scene objects to the pool that Pool::Of finds for them, singly or for all descendants of
 * a root, which itself stays out.
 */
#include "board/spawn/Pooling.h"

namespace Fizzgrove {

void ReturnToPool(Ref<SceneObject> object, float delaySeconds) {
  const Ref<Pool> pool = object ? Pool::Of(object) : nullptr;
  if (!pool) return;
  if (delaySeconds > 0) {
    pool->Despawn(object, delaySeconds);
  } else {
    pool->Despawn(object);
  }
}

void ReturnAllToPools(Ref<SceneObject> root) {
  if (!root) return;
  for (const auto child : root->Children()) {
    // Goes to the bottom first, so pooled objects inside a pooled child go back before that child
    // does.
    ReturnAllToPools(child);
    ReturnToPool(child);
  }
}

}  // namespace Fizzgrove
