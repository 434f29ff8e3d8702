/*
 * Plays ticks from one endless routine, which each new drag stops and starts afresh so that two
 * never tick together.
 */
#include "lobby/map/PlayScrollSound.h"

#include "frame/SoundSFX.h"

namespace Fizzgrove {

void PlayScrollSound::OnBeginDrag(const PointerEvent&) {
  curCoroutine.Stop();
  curCoroutine = StartRoutine(Tick());
}

Routine PlayScrollSound::Tick() {
  constexpr float kUnitsPerTick = 100;
  const Ref<ScrollRect> scrollRect = Get<ScrollRect>();
  while (true) {
    const float speed = std::abs(scrollRect->velocity.y);
    if (speed >= 1) SoundSFX::Play(SFXIndex::Scroll);
    // At 500 units a second the next tick follows after 100 / 500 = 0.2 seconds.
    co_await WaitSeconds(speed >= 1 ? kUnitsPerTick / speed : 0);
  }
}

}  // namespace Fizzgrove
