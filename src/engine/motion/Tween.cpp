/*
 * Sets up and controls a tween through a handle. Calls on an empty handle change nothing; the
 * others write to the TweenState behind it, so copies of a handle act on the same tween. Append,
 * Join and Insert turn another tween into a cue of this one and stretch the duration to hold it,
 * and TweenState plays the cues later.
 */
#include "engine/motion/Tween.h"

#include "engine/motion/TweenState.h"

namespace engine {
namespace {

template <class T>
Tween With(Ref<TweenState> state, T TweenState::*field, T value) {
  if (state) state.get()->*field = std::move(value);
  return Tween(state);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const { return With(state_, &TweenState::ease, ease); }
Tween Tween::SetDelay(float seconds) const { return With(state_, &TweenState::delay, std::max(seconds, 0.0f)); }
Tween Tween::SetUnscaled(bool unscaled) const { return With(state_, &TweenState::unscaled, unscaled); }
Tween Tween::SetRelative() const { return With(state_, &TweenState::relative, true); }
Tween Tween::SetAutoKill(bool autoKill) const { return With(state_, &TweenState::autoKill, autoKill); }
Tween Tween::OnStart(Action<> action) const { return With(state_, &TweenState::onStart, std::move(action)); }
Tween Tween::OnUpdate(Action<> action) const { return With(state_, &TweenState::onUpdate, std::move(action)); }
Tween Tween::OnStepComplete(Action<> action) const {
  return With(state_, &TweenState::onStepComplete, std::move(action));
}
Tween Tween::OnComplete(Action<> action) const { return With(state_, &TweenState::onComplete, std::move(action)); }
Tween Tween::Pause() const { return With(state_, &TweenState::paused, true); }
Tween Tween::Play() const { return With(state_, &TweenState::paused, false); }

Tween Tween::SetLoops(int count, LoopType type) const {
  // A count of 0 becomes one pass; a negative count stays and loops for ever.
  With(state_, &TweenState::loops, count == 0 ? 1 : count);
  return With(state_, &TweenState::loopType, type);
}

Tween Tween::From() const {
  if (state_) state_->PlayFromGivenValue();
  return *this;
}

Tween Tween::Append(Tween tween) const {
  if (state_) state_->lastAppendedAt = state_->duration;
  return Join(tween);
}

Tween Tween::Join(Tween tween) const { return state_ ? Insert(state_->lastAppendedAt, tween) : *this; }

// Delay and loops of the part are read here, so set them first: later changes neither move its cue
// nor lengthen the sequence. A part of 1 second with a delay of 0.5, inserted at 2, gets its cue
// at 2.5 and needs a duration of 3.5.
Tween Tween::Insert(float atSeconds, Tween tween) const {
  // The cue needs the owning pointer, because StepAll drops nested tweens from the running list.
  const auto part = TweenState::Share(tween.state_);
  if (!state_ || !part) return *this;
  part->nested = true;
  part->loops = std::max(part->loops, 1);
  state_->cues.push_back({.at = atSeconds + part->delay, .tween = part});
  state_->duration = std::max(state_->duration, atSeconds + part->delay + part->Length());
  return *this;
}

Tween Tween::AppendInterval(float seconds) const {
  // A Join after this starts together with the interval, not after it.
  if (state_) state_->lastAppendedAt = std::exchange(state_->duration, state_->duration + std::max(seconds, 0.0f));
  return *this;
}

Tween Tween::AppendCallback(Action<> action) const {
  return state_ ? InsertCallback(state_->duration, std::move(action)) : *this;
}

Tween Tween::InsertCallback(float atSeconds, Action<> action) const {
  if (!state_) return *this;
  state_->cues.push_back({.at = atSeconds, .callback = std::move(action)});
  state_->duration = std::max(state_->duration, atSeconds);
  return *this;
}

void Tween::Kill(bool complete) const {
  if (state_ && complete) state_->Complete();
  // Complete may have ended the tween already, so the reference is tested again.
  if (state_) state_->Kill();
}

void Tween::Restart() const {
  if (state_) state_->Restart();
}

bool Tween::IsPlaying() const { return state_ && state_->IsPlaying(); }

}  // namespace engine
