#pragma once

#include "frame/InjectableBehaviour.h"

namespace Fizzgrove {

// Anchors a panel to the screen's safe area, and again whenever the screen's size changes.
class SafeAreaImplement {
 public:
  SafeAreaImplement() = default;
  explicit SafeAreaImplement(Ref<SceneObject> panel) : panel_(panel) {}

  void UpdateSafeArea();
  void Update();
  bool IsScreenSame() const { return screenSize_ == Screen::Size(); }
  void UpdateScreenSize() { screenSize_ = Screen::Size(); }

 private:
  Ref<SceneObject> panel_;
  Vec2 screenSize_{0};
};

// Keeps its own object inside the safe area.
template <class Base>
class SafeAreaFitter : public Base {
 public:
  virtual void UpdateSafeArea() { implement_.UpdateSafeArea(); }

  void Awake() override {
    Base::Awake();
    implement_ = SafeAreaImplement(this->object());
    UpdateSafeArea();
  }
  void Update() override { implement_.Update(); }

 protected:
  SafeAreaImplement implement_;
};

class SafeArea : public SafeAreaFitter<Behaviour> {};
class InjectableSafeArea : public SafeAreaFitter<InjectableBehaviour> {};

}  // namespace Fizzgrove
