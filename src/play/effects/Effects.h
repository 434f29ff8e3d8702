#pragma once

#include <string_view>

#include "board/spawn/SpawnStringEffectType.h"
#include "frame/Prelude.h"

namespace Fizzgrove {

// Ways of showing pooled effects that several pieces share.
namespace Effects {

// Shows an effect that follows `parent`, and takes it back after that many seconds.
Ref<SceneObject> ShowOn(SpawnStringEffectType type, Ref<SceneObject> parent, float seconds);

// Throws a drop from just above `thrower`, on a high arc that takes one second. The drop returns to its pool soon
// after.
Routine Lob(Ref<SceneObject> drop, Vec2 thrower, Vec2 target);

// "red" to "purple", as the names of the pictures have them; red for any other id.
std::string_view ColorName(int colorId);

}  // namespace Effects

}  // namespace Fizzgrove
