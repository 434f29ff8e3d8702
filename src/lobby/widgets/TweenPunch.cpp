/*
 * Computes a damped sine offset per axis on each update and adds it to `from`; Aim restarts this
 * from the current value.
 */
#include "lobby/widgets/TweenPunch.h"

namespace Fizzgrove {

void TweenPunch::Configure(const Properties& properties) {
  UITweener::Configure(properties);
  properties.Read("from", from);
  properties.Read("to", to);
}

float TweenPunch::punch(float amplitude, float factor) const {
  // The formula alone would leave a small remainder at 1, since exp2(-10) is about 0.001;
  // returning 0 makes the tween end exactly on `from`.
  if (factor == 0 || factor == 1) return 0;
  return std::exp2(-10 * factor) * amplitude * std::sin(2 * kPi * factor / m_fPeriod);
}

void TweenPunch::OnUpdate(float factor, bool /*isFinished*/) {
  const Vec2 gap = to - from;
  for (int axis = 0; axis < 2; ++axis) {
    if (to[axis] > 0) vecAmplitude[axis] = punch(gap[axis], factor);
    if (to[axis] < 0) vecAmplitude[axis] = -punch(std::abs(gap[axis]), factor);
  }
  SetValue(from + vecAmplitude);
}

void TweenPunch::Aim(Vec2 vector) {
  from = Value();
  to = vector;
  vecAmplitude = Vec2(0);
  // Without a duration there is nothing to play, so the end state is applied at once.
  if (duration > 0) return;
  Sample(1, true);
  SetEnabled(false);
}

void TweenPunchPosition::Configure(const Properties& properties) {
  TweenPunch::Configure(properties);
  properties.Read("worldSpace", worldSpace);
}

}  // namespace Fizzgrove
