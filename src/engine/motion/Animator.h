#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

class Sprite;
struct AnimationClip;

// What a track sets: up to four numbers, or a picture.
struct AnimatedValue {
  std::array<float, 4> numbers{};
  const Sprite* sprite = nullptr;
};

// Plays the <clip> children of its element, one at a time; an element with clips gets an Animator by itself.
//
//   <clip name="Bounce" length=".3" trigger="setBounce" next="Idle">
//     <track target="Body" property="Scale" keys="0: 1; .1: 1.15 .85 OutQuad; .3: 1"/>
//     <event at=".1" name="Land"/>
//   </clip>
//
// Clip attributes: length (else that of its last key), loop, default (plays whenever the animator is enabled), trigger,
// while (plays while that flag is set), next (follows it; a triggered clip without one returns to the default clip, and
// any other holds its last pose). Leaving a clip puts back what it changed.
// Tracks: Offset (from the designed position), Position, Scale, Rotation, Size, Opacity, Color, Fill, Sprite, Active.
// No target means the animator's own object. An ease after a key shapes the way to that key; the default is InOutSine.
class Animator : public Behaviour {
 public:
  float speed = 1;  // At 0 it moves only by Sample.
  bool unscaled = false;
  Event<std::string_view> onEvent;
  Event<std::string_view> onClipEnd;

  // Unknown names are ignored.
  void Play(std::string_view clip, float normalizedTime = 0);
  void SetTrigger(std::string_view trigger);
  void SetBool(std::string_view flag, bool value);
  bool GetBool(std::string_view flag) const;
  // Leaves the present clip.
  void Stop();
  // Holds the pose of a clip at that time.
  void Sample(std::string_view clip, float seconds);

  bool HasClip(std::string_view clip) const { return FindClip(clip) != nullptr; }
  float ClipLength(std::string_view clip) const;  // 0 when unknown.
  std::string_view CurrentClip() const;
  bool IsPlaying() const { return playing_; }
  float NormalizedTime() const;

  void Configure(const Properties& properties) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // One track of the present clip, tied to its object.
  struct Binding {
    Ref<SceneObject> target;
    Ref<Renderer> renderer;
    AnimatedValue rest;
  };

  const AnimationClip* FindClip(std::string_view name) const;
  const AnimationClip* RestingClip() const;
  void Enter(const AnimationClip* clip, float seconds = 0);
  void Pose();
  void FireEvents(float from, float to);
  void Finish();

  const std::vector<AnimationClip>* clips_ = nullptr;
  const AnimationClip* clip_ = nullptr;
  std::vector<Binding> bindings_;
  std::vector<std::string> flags_;
  float time_ = 0;
  bool playing_ = false;
  unsigned entries_ = 0;  // Tells whether a handler has changed the clip.
};

}  // namespace engine
