#pragma once

#include <string_view>

#include "board/SpawnStringEffect.h"
#include "board/SpawnStringGamePlaying.h"
#include "frame/Prelude.h"

namespace Fizzgrove {

// Short ways to show the board's pooled effects. All of them do nothing with an effect that a pool did not supply.
namespace Effects {

inline constexpr float kUntilReturned = 0;

// Puts a spawned effect at a world position, and returns it to its pool after `seconds`.
Ref<SceneObject> Place(Ref<SceneObject> effect, Vec2 position, float seconds = kUntilReturned);
Ref<SceneObject> Play(SpawnStringEffectType type, Vec2 position, float seconds = kUntilReturned);
Ref<SceneObject> Play(SpawnStringGamePlayingType type, Vec2 position, float seconds = kUntilReturned);
// Makes the effect follow `parent`, which must outlive it or return it.
Ref<SceneObject> Attach(Ref<SceneObject> effect, Ref<SceneObject> parent);
void Return(Ref<SceneObject> effect, float delaySeconds = 0);

// Carries a thrown drop on a high arc for one second.
Routine Lob(Ref<SceneObject> drop, Vec2 thrower, Vec2 target);

// "red" to "purple", as the names of the pictures have them; red for any other id.
std::string_view ColorName(int colorId);

}  // namespace Effects

}  // namespace Fizzgrove
