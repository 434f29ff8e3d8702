#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// Swings a value about `from` with a dying sine, towards `to` first, and ends on `from`. An axis whose `to` is 0 does
// not swing. Attributes: from, to.
class TweenPunch : public UITweener {
 public:
  Vec2 from{0}, to{0};
  float m_fPeriod = 0.3f;  // As a share of the whole tween.

  virtual Vec2 Value() const = 0;
  virtual void SetValue(Vec2 value) = 0;
  float punch(float amplitude, float factor) const;
  void SetStartToCurrentValue() { from = Value(); }
  void SetEndToCurrentValue() { to = Value(); }
  void SetCurrentValueToStart() { SetValue(from); }
  void SetCurrentValueToEnd() { SetValue(to); }

  void Configure(const Properties& properties) override;

 protected:
  template <class T>
  static Ref<T> BeginPunch(Ref<SceneObject> go, float seconds, Vec2 vector) {
    const Ref<T> tween = UITweener::Begin<T>(go, seconds);
    tween->Aim(vector);
    return tween;
  }

  void OnUpdate(float factor, bool isFinished) override;

 private:
  void Aim(Vec2 vector);

  Vec2 vecAmplitude{0};
};

// Attribute: worldSpace.
class TweenPunchPosition : public TweenPunch {
 public:
  bool worldSpace = false;

  static Ref<TweenPunchPosition> Begin(Ref<SceneObject> go, float seconds, Vec2 vector) {
    return BeginPunch<TweenPunchPosition>(go, seconds, vector);
  }

  Vec2 Value() const override { return worldSpace ? object()->Position() : object()->LocalPosition(); }
  void SetValue(Vec2 value) override { worldSpace ? object()->SetPosition(value) : object()->SetLocalPosition(value); }

  void Configure(const Properties& properties) override;
};

class TweenPunchScale : public TweenPunch {
 public:
  TweenPunchScale() { from = to = Vec2(1); }

  static Ref<TweenPunchScale> Begin(Ref<SceneObject> go, float seconds, Vec2 vector) {
    return BeginPunch<TweenPunchScale>(go, seconds, vector);
  }

  Vec2 Value() const override { return object()->LocalScale(); }
  void SetValue(Vec2 value) override { object()->SetLocalScale(value); }
};

}  // namespace Fizzgrove
