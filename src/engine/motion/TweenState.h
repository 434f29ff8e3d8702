#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/motion/Tween.h"

namespace engine {

// A running tween, or a sequence of them. Only the engine sees it.
class TweenState : public Object {
 public:
  using Value = glm::vec4;

  // One thing on a sequence's time line.
  struct Cue {
    float at = 0;
    std::shared_ptr<TweenState> tween;
    Action<> callback;
    std::optional<float> shown;  // How far into it the sequence has played.
  };

  Ref<Object> target;
  float duration = 0, delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false, relative = false, autoKill = true, paused = false, nested = false;
  Action<> onStart, onUpdate, onStepComplete, onComplete;

  // A sequence has none of these.
  std::function<Value()> get;
  std::function<void(const Value&)> set;
  std::function<Value(float)> swing;  // Added to the value on the way.
  Value from, to;

  std::vector<Cue> cues;
  float lastAppendedAt = 0;

  static std::shared_ptr<TweenState> Launch(Ref<Object> target, float seconds);
  static std::shared_ptr<TweenState> Share(Ref<TweenState> state);
  // Advances every tween by the frame's time.
  static void StepAll();
  // The tweens that are in no sequence and have, or hold one that has, a target of which `matches` is true.
  static std::vector<Ref<TweenState>> Select(const std::function<bool(Object&)>& matches);

  // Of all its passes; one that loops for ever counts a single pass.
  float Length() const { return duration * static_cast<float>(std::max(loops, 1)); }
  bool IsPlaying() const { return !paused && !finished_ && target; }
  void PlayFromGivenValue();
  void Restart();
  void Complete();
  void Kill();

 private:
  bool Touches(const std::function<bool(Object&)>& matches) const;
  void Advance(float seconds);
  void Capture();
  void Seek(double time);
  void Show(float time);
  static void PlayCue(Cue& cue, float time);
  void RewindCues();

  double elapsed_ = 0;
  int pass_ = 0;
  float shown_ = 0;
  bool captured_ = false, begun_ = false, finished_ = false;
};

}  // namespace engine
