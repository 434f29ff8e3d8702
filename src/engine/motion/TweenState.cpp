/*
 * Steps the running tweens and turns time into values. StepAll calls Advance, which counts off the
 * delay and hands the rest to Seek; Seek works out the pass and calls the callbacks, and Show sets
 * the value or, in a sequence, plays the cues, which seek their own tweens in turn. The running
 * list owns top-level tweens and the cues own nested ones; dead entries leave the list at the end
 * of StepAll.
 */
#include "engine/motion/TweenState.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Forever.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr double kTimeSlack = 1e-5;

auto& Running() { return Forever<std::vector<std::shared_ptr<TweenState>>>(); }

}  // namespace

std::shared_ptr<TweenState> TweenState::Launch(Ref<Object> target, float seconds) {
  auto state = std::make_shared<TweenState>();
  state->target = target;
  state->duration = std::max(seconds, 0.0f);
  return Running().emplace_back(std::move(state));
}

std::shared_ptr<TweenState> TweenState::Share(Ref<TweenState> state) {
  const auto found = std::ranges::find_if(Running(), [state](const auto& other) { return other.get() == state.get(); });
  return found == Running().end() ? nullptr : *found;
}

void TweenState::StepAll() {
  auto& running = Running();
  // A callback may launch tweens, which can move the list in memory, so entries are reached by
  // index. The count is taken beforehand, so new tweens wait for the next call.
  for (std::size_t index = 0, count = running.size(); index < count; ++index) {
    TweenState& state = *running[index];
    if (!state.IsAlive() || state.nested) continue;
    try {
      state.Advance(state.unscaled ? Time::UnscaledDelta() : Time::Delta());
    } catch (const std::exception& error) {
      Errors::Report(error);
      state.Kill();
    }
  }
  std::erase_if(running, [](const auto& state) { return !state->IsAlive() || state->nested; });
}

bool TweenState::Touches(const std::function<bool(Object&)>& matches) const {
  return (target && matches(*target)) ||
         std::ranges::any_of(cues, [&](const Cue& cue) { return cue.tween && cue.tween->Touches(matches); });
}

std::vector<Ref<TweenState>> TweenState::Select(const std::function<bool(Object&)>& matches) {
  std::vector<Ref<TweenState>> selected;
  for (const auto& state : Running()) {
    if (state->IsAlive() && !state->nested && state->Touches(matches)) selected.emplace_back(state.get());
  }
  return selected;
}

void TweenState::Advance(float seconds) {
  if (!target) return Kill();
  if (!IsPlaying()) return;
  elapsed_ += seconds;
  if (elapsed_ + kTimeSlack >= delay) Seek(elapsed_ - delay);
}

void TweenState::Capture() {
  // A second run would add the start value to a relative `to` again.
  if (!get || std::exchange(captured_, true)) return;
  from = get();
  if (relative) to += from;
}

void TweenState::PlayFromGivenValue() {
  if (!get || !target) return;
  // Captures now rather than at the first step, so SetRelative counts only if it is called before
  // From.
  Capture();
  std::swap(from, to);
  set(from);
}

void TweenState::Seek(double time) {
  if (!IsAlive() || !target) return;
  if (!std::exchange(begun_, true)) {
    Capture();
    std::ranges::stable_sort(cues, {}, &Cue::at);
    onStart();
  }
  // A zero duration ends at once, which also keeps it out of the division below.
  const bool atEnd = duration == 0 || (loops > 0 && time + kTimeSlack >= Length());
  const int pass = atEnd ? std::max(loops, 1) - 1 : static_cast<int>(std::max(time, 0.0) / duration);
  // Passes that a long frame skips are still played out one by one, with their callbacks. With 3
  // loops of 2 seconds, time 4.5 gives pass 2 shown at 0.5, and time 6 gives pass 2 shown at 2.
  for (pass_ = std::min(pass_, pass); pass_ < pass && IsAlive(); ++pass_) {
    Show(duration);
    onStepComplete();
    if (loopType != LoopType::Yoyo) RewindCues();
  }
  Show(atEnd ? duration : static_cast<float>(time - static_cast<double>(pass) * duration));
  if (IsAlive()) onUpdate();
  if (std::exchange(finished_, atEnd) || !atEnd || !IsAlive()) return;
  onStepComplete();
  onComplete();
  // onComplete may have called Restart, which clears finished_. A nested tween stays, as its
  // sequence may play it again.
  if (finished_ && autoKill && !nested) Kill();
}

void TweenState::Show(float time) {
  if (!IsAlive() || !target) return;
  const bool backwards = loopType == LoopType::Yoyo && pass_ % 2 == 1;
  const float progress = duration == 0 ? 1 : time / duration;
  const float eased = Evaluate(ease, backwards ? 1 - progress : progress);
  if (set) {
    Value value = eased == 1 ? to : from + (to - from) * eased;
    // From 0 to 10, halfway through pass 2 with linear easing, this gives 5 + 20 = 25.
    if (loopType == LoopType::Incremental) value += (to - from) * static_cast<float>(pass_);
    if (swing && eased != 0 && eased != 1) value += swing(eased);
    return set(value);
  }
  const float position = eased * duration;
  // Going back, the cues run last to first, so that the earliest has the last word on a value they
  // share.
  const bool rewinding = position < std::exchange(shown_, position);
  for (std::size_t step = 0; step < cues.size() && IsAlive(); ++step) {
    Cue& cue = cues[rewinding ? cues.size() - 1 - step : step];
    PlayCue(cue, position - cue.at);
  }
}

void TweenState::PlayCue(Cue& cue, float time) {
  const bool reached = time + kTimeSlack >= 0;
  if (!cue.tween) {
    // Fires when its time is first reached; moving back before that time arms it again.
    if (!std::exchange(cue.shown, reached ? std::optional(0.0f) : std::nullopt) && reached) cue.callback();
  } else if (reached || cue.shown) {
    const float clamped = std::clamp(time, 0.0f, cue.tween->Length());
    if (std::exchange(cue.shown, clamped) != clamped) cue.tween->Seek(clamped);
  }
}

void TweenState::RewindCues() {
  for (auto cue = cues.rbegin(); cue != cues.rend(); ++cue) {
    if (cue->tween && cue->shown) cue->tween->Seek(0);
    cue->shown.reset();
  }
  shown_ = 0;
}

void TweenState::Restart() {
  RewindCues();
  elapsed_ = 0;
  pass_ = 0;
  paused = finished_ = false;
  // begun_ and captured_ stay set, so onStart is not called again and the first start value is
  // used once more.
  if (begun_ && set) Show(0);
}

void TweenState::Complete() {
  if (loops > 0) Seek(Length());
}

void TweenState::Kill() {
  Retire();
  for (const Cue& cue : cues) {
    if (cue.tween) cue.tween->Kill();
  }
}

}  // namespace engine
