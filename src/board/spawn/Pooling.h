#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// Gives an object back to whichever pool it came from, now or after a while. Anything else is left alone.
void ReturnToPool(Ref<SceneObject> object, float delaySeconds = 0);

// Gives back every pooled object under `root`, so that destroying the root takes none of them along.
void ReturnAllToPools(Ref<SceneObject> root);

}  // namespace Fizzgrove
