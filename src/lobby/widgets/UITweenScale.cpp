/*
 * Builds a new scale sequence on each enabling: larger, smaller, back to the origin, then a pause,
 * repeated per wobble.
 */
#include "lobby/widgets/UITweenScale.h"

namespace Fizzgrove {

void UITweenScale::Configure(const Properties& properties) {
  properties.Read("duration", duration);
  properties.Read("delay", delay);
  properties.Read("internalLoopCount", internalLoopCount);
  properties.Read("loop", loop);
  properties.Read("scaleOrigin", scaleOrigin);
  properties.Read("scaleDiff", scaleDiff);
}

void UITweenScale::OnEnable() {
  sequence_ = Tweens::Sequence(this);
  for (int wobble = 0; wobble < internalLoopCount; ++wobble) {
    for (const Vec2& scale : {scaleOrigin + scaleDiff, scaleOrigin - scaleDiff, scaleOrigin}) {
      sequence_.Append(Tweens::Scale(object(), scale, duration));
    }
    sequence_.AppendInterval(2.5f * duration);
  }
  // This rest is part of each loop. With the defaults a wobble takes 0.15 s plus a 0.125 s pause,
  // so two and the delay make 1.55 s.
  sequence_.AppendInterval(delay);
  if (loop) sequence_.SetLoops(Tween::kForever);
}

}  // namespace Fizzgrove
