/*
 * Plays one clip at a time by posing scene objects from its tracks. Enter is where the clip
 * changes: it puts back the values the old clip found, binds the new tracks to their objects and
 * poses them. Update then moves the time on, fires events, poses and hands an ended clip to
 * Finish. Writes and event handlers can lead back into Enter, so code that calls out compares
 * entries_ with the number it started from and gives up when they differ.
 */
#include "engine/motion/Animator.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/draw/Renderer.h"
#include "engine/motion/AnimationClip.h"

namespace engine {
namespace {

const AnimationClip* FirstClip(const std::vector<AnimationClip>* clips, auto matches) {
  if (!clips) return nullptr;
  const auto found = std::ranges::find_if(*clips, matches);
  return found == clips->end() ? nullptr : &*found;
}

}  // namespace

void Animator::Configure(const Properties& properties) {
  properties.Read("speed", speed);
  properties.Read("unscaled", unscaled);
  clips_ = &AnimationClip::Of(properties);
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
  return FirstClip(clips_, [name](const AnimationClip& clip) { return clip.name == name; });
}

const AnimationClip* Animator::RestingClip() const {
  // Among set flags the clip listed first wins, not the flag set last. Clips without a flag can't
  // match, because SetBool refuses the empty name.
  const auto* flagged = FirstClip(clips_, [this](const AnimationClip& clip) { return GetBool(clip.flag); });
  return flagged ? flagged : FirstClip(clips_, &AnimationClip::isDefault);
}

void Animator::OnEnable() {
  // A clip still held from before, as after the animator alone was switched off, goes on from
  // where it was.
  if (!clip_) Enter(RestingClip());
}

void Animator::OnDisable() {
  // Switching the animator off freezes its pose; an object that goes away comes back as designed.
  if (object()->ActiveInHierarchy()) return;
  flags_.clear();
  Stop();
}

// The time is a share of the length: .5 of a clip lasting .3 starts at .15. Playing the present
// clip again restarts it.
void Animator::Play(std::string_view clip, float normalizedTime) {
  if (const auto* found = FindClip(clip)) Enter(found, normalizedTime * found->length);
}

void Animator::SetTrigger(std::string_view trigger) {
  if (const auto* found = FirstClip(clips_, [=](const AnimationClip& clip) { return clip.trigger == trigger; }))
    Enter(found);
}

void Animator::SetBool(std::string_view flag, bool value) {
  // Setting a flag that is already set does nothing, so callers may repeat it in each frame
  // without restarting the clip.
  if (flag.empty() || GetBool(flag) == value) return;
  if (value) {
    flags_.emplace_back(flag);
    if (const auto* found = FirstClip(clips_, [=](const AnimationClip& clip) { return clip.flag == flag; }))
      Enter(found);
  } else {
    std::erase(flags_, flag);
    // Clearing a flag leaves other clips alone. If its own clip was on, another flag that is still
    // set may take over before the default does.
    if (clip_ && clip_->flag == flag) Enter(RestingClip());
  }
}

bool Animator::GetBool(std::string_view flag) const { return std::ranges::find(flags_, flag) != flags_.end(); }

void Animator::Stop() { Enter(nullptr); }

void Animator::Sample(std::string_view clip, float seconds) {
  const auto* found = FindClip(clip);
  if (!found) return;
  // Entering just once keeps the resting values from being taken anew, so repeated sampling merely
  // moves the time.
  if (found != clip_) Enter(found);
  time_ = seconds;
  playing_ = false;
  Pose();
}

float Animator::ClipLength(std::string_view clip) const { return HasClip(clip) ? FindClip(clip)->length : 0; }
std::string_view Animator::CurrentClip() const { return clip_ ? std::string_view(clip_->name) : std::string_view(); }
float Animator::NormalizedTime() const { return clip_ && clip_->length > 0 ? time_ / clip_->length : 1; }

void Animator::Enter(const AnimationClip* clip, float seconds) {
  const unsigned entry = ++entries_;
  // Cleared before the writes below, so that an Enter called from within them doesn't restore the
  // same clip again.
  const AnimationClip* const left = std::exchange(clip_, nullptr);
  for (std::size_t index = bindings_.size(); left && index-- > 0 && entry == entries_;) {
    // A copy, since a nested Enter may clear the bindings during the write.
    const Binding binding = bindings_[index];
    if (binding.target) left->tracks[index].Write(*binding.target, binding.renderer.get(), binding.rest);
  }
  if (entry != entries_) return;
  bindings_.clear();
  playing_ = clip != nullptr;
  time_ = seconds;
  if (!clip) return;
  // Resting values are read after the old clip is undone, so they hold the pose without it. A
  // track whose object isn't found still gets a binding, because bindings and tracks share their
  // indices.
  for (const AnimationTrack& track : clip->tracks) {
    const Ref<SceneObject> target = track.target.empty() ? Ref(object()) : Find(track.target);
    const Ref<Renderer> renderer = target ? target->Get<Renderer>() : Ref<Renderer>();
    bindings_.push_back({target, renderer, target ? track.Read(*target, renderer.get()) : AnimatedValue()});
  }
  clip_ = clip;
  Pose();
}

void Animator::Pose() {
  const unsigned entry = entries_;
  for (std::size_t index = 0; entry == entries_ && index < bindings_.size(); ++index) {
    const Binding& binding = bindings_[index];
    const AnimationTrack& track = clip_->tracks[index];
    if (!binding.target) continue;
    AnimatedValue value = track.At(time_);
    // The resting position stays fixed while the clip plays, so offsets don't add up over frames:
    // resting at 100 50, an offset of 0 -10 always gives 100 40.
    if (track.property == AnimationTrack::Property::Offset) {
      value.numbers[0] += binding.rest.numbers[0];
      value.numbers[1] += binding.rest.numbers[1];
    }
    track.Write(*binding.target, binding.renderer.get(), value);
  }
}

void Animator::FireEvents(float from, float to) {
  const unsigned entry = entries_;
  for (const auto& event : clip_->events) {
    // The end of the span is left out, so an event on the border of two frames fires in the second
    // one alone. At the clip's end there is no later frame, so what remains fires too.
    if (event.time >= from && (event.time < to || to >= clip_->length)) onEvent(event.name);
    if (entry != entries_) return;
  }
}

void Animator::Update() {
  if (!playing_) return;
  const unsigned entry = entries_;
  const float before = time_;
  time_ += speed * (unscaled ? Time::UnscaledDelta() : Time::Delta());
  FireEvents(before, time_);
  if (entry != entries_) return;
  const bool ended = time_ >= clip_->length;
  // A loop keeps its surplus: with length .3, going from .28 to .33 fires the events up to the
  // end, wraps to about .03 and then fires those before that. Zero length is kept away from fmod.
  if (ended) time_ = clip_->loop && clip_->length > 0 ? std::fmod(time_, clip_->length) : clip_->length;
  if (ended && clip_->loop) FireEvents(0, time_);
  if (entry == entries_) Pose();
  // Comes after Pose, so that the last keys are applied before another clip is entered.
  if (ended && entry == entries_ && !clip_->loop) Finish();
}

void Animator::Finish() {
  // The reference stays valid through Enter, as the clip belongs to the shared list.
  const AnimationClip& ended = *clip_;
  playing_ = false;
  if (!ended.next.empty()) {
    // An unknown name finds no clip, and entering none restores the resting values.
    Enter(FindClip(ended.next));
  } else if (!ended.trigger.empty()) {
    Enter(RestingClip());
  }
  // Comes last, so handlers already see the clip that follows and may replace it.
  onClipEnd(ended.name);
}

}  // namespace engine
