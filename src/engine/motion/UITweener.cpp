/*
 * Moves a factor between 0 and 1 in each Update, eases it in Sample and hands it to the subclass
 * through OnUpdate; TweenProperty writes it to its scene object. Playing and stopping work by
 * enabling and disabling the behaviour.
 */
#include "engine/motion/UITweener.h"

#include "engine/core/Time.h"
#include "engine/layout/Properties.h"

namespace engine {

void UITweener::Configure(const Properties& properties) {
  properties.Read("duration", duration);
  properties.Read("delay", delay);
  properties.Read("ease", ease);
  properties.Read("repeat", repeat);
  properties.Read("unscaled", unscaled);
}

void UITweener::ResetToBeginning() {
  waited_ = 0;
  // The beginning depends on the direction, so call PlayReverse before this to start from 1.
  factor_ = forward_ ? 0 : 1;
  Sample(factor_, false);
}

// Goes on from the present factor, so a change of direction halfway turns back from there.
void UITweener::PlayForward() {
  forward_ = true;
  SetEnabled(true);
}

void UITweener::PlayReverse() {
  forward_ = false;
  SetEnabled(true);
}

void UITweener::BeginPass(float seconds) {
  duration = seconds;
  factor_ = waited_ = 0;
  repeat = Repeat::Once;
  ease = Ease::Linear;
  // Begin may reuse a tweener, so old listeners go; add new ones after Begin.
  onFinished.Clear();
  PlayForward();
}

void UITweener::Start() { Sample(factor_, false); }

void UITweener::Update() {
  const float seconds = unscaled ? Time::UnscaledDelta() : Time::Delta();
  // The frame that completes the delay does not move the factor yet.
  if (waited_ < delay) {
    waited_ += seconds;
    return;
  }
  const float step = duration > 0 ? seconds / duration : 1;
  factor_ += forward_ ? step : -step;
  const bool passEnded = forward_ ? factor_ >= 1 : factor_ <= 0;
  if (passEnded && repeat == Repeat::Once) {
    factor_ = Clamp01(factor_);
    Sample(factor_, true);
    // Disabled before the listeners run, so one of them can start the tweener again.
    SetEnabled(false);
    return onFinished();
  }
  if (passEnded && repeat == Repeat::PingPong) {
    // Overshoot is folded back: 1.1 becomes 0.9 on the way down, and -0.1 becomes 0.1 on the way
    // up.
    factor_ = Clamp01(forward_ ? 2 - factor_ : -factor_);
    forward_ = !forward_;
  } else if (passEnded) {
    factor_ = glm::fract(factor_);
  }
  Sample(factor_, false);
}

void TweenProperty::Configure(const Properties& properties) {
  UITweener::Configure(properties);
  properties.Read("property", property);
  properties.Read("from", from);
  properties.Read("to", to);
  // Kept from here on, because adding the offset to the present position would pile up frame after
  // frame.
  origin_ = object()->AnchoredPosition();
}

void TweenProperty::OnUpdate(float factor, bool) {
  const Vec2 value = Lerp(from, to, factor);
  switch (property) {
    case Property::Scale: return object()->SetLocalScale(value);
    case Property::Position: return object()->SetAnchoredPosition(value);
    case Property::Offset: return object()->SetAnchoredPosition(origin_ + value);
    case Property::Rotation: return object()->SetLocalRotation(value.x);
    case Property::Opacity: return object()->SetOpacity(value.x);
  }
}

}  // namespace engine
