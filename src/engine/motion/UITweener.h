#pragma once

#include "engine/motion/Ease.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// A tween that is placed in a layout. While it is enabled it drives a factor from 0 to 1; a single pass disables it at
// the end. Attributes: duration, delay, ease, repeat, unscaled.
class UITweener : public Behaviour {
 public:
  enum class Repeat { Once, Loop, PingPong };

  float duration = 1;
  float delay = 0;
  Ease ease = Ease::Linear;
  Repeat repeat = Repeat::Once;
  bool unscaled = true;
  Event<> onFinished;

  // Starts (and if need be adds) a T on the object, for a single pass.
  template <class T>
  static Ref<T> Begin(Ref<SceneObject> object, float duration) {
    const Ref<T> tweener = object->GetOrAdd<T>();
    tweener->BeginPass(duration);
    return tweener;
  }

  void ResetToBeginning();
  void PlayForward();
  void PlayReverse();
  void Sample(float factor, bool isFinished) { OnUpdate(Evaluate(ease, factor), isFinished); }

  void Configure(const Properties& properties) override;
  void Start() override;
  void Update() override;

 protected:
  virtual void OnUpdate(float factor, bool isFinished) = 0;

 private:
  void BeginPass(float seconds);

  float factor_ = 0;
  float waited_ = 0;
  bool forward_ = true;
};

// <with behaviour="TweenProperty" property="Scale" from="1" to="1.1" duration=".6" repeat="PingPong" ease="InOutSine"/>
// An Offset counts from the position that the layout gives.
class TweenProperty : public UITweener {
 public:
  enum class Property { Scale, Position, Offset, Rotation, Opacity };

  Property property = Property::Scale;
  Vec2 from{0}, to{1};

  void Configure(const Properties& properties) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  Vec2 origin_{0};
};

}  // namespace engine
