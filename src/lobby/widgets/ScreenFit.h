#pragma once

#include <string>
#include <vector>

#include "frame/Prelude.h"

namespace Fizzgrove {

// The base of what adapts to a screen with a notch. Attribute: SupportOrientation.
class NotchFit : public Behaviour {
 public:
  bool SupportOrientation = false;
  bool isNotchScreen = false, isPortraitView = false;

  void Configure(const Properties& properties) override { properties.Read("SupportOrientation", SupportOrientation); }

 protected:
  // Records the answer, too.
  bool DetectNotch();
};

// Moves its object to the height `yPosition` on a screen with a notch.
class SupportNotchScreenAnchoredPosition : public NotchFit {
 public:
  Vec2 orgAnchoredPosition{0};

  void SetPosition();

  void Configure(const Properties& properties) override;
  void Start() override;

 private:
  float yPosition = 0;
};

// Gives its canvas another `matchWidthOrHeight` on a screen with a notch.
class SupportNotchScreenCanvasScaler : public NotchFit {
 public:
  float orgMathWidthOrHeight = 0;

  void SetValue();

  void Configure(const Properties& properties) override;
  void Start() override;

 private:
  float matchWidthOrHeight = 0;
};

// These two only record a second placement of their object, for whoever wants to apply it.
class SupportCanvasScreenAnchoredPositionY : public Behaviour {
 public:
  float yPosition = 0;

  void Configure(const Properties& properties) override { properties.Read("yPosition", yPosition); }
};

class SupportCanvasScreenRectTransform : public Behaviour {
 public:
  Vec2 anchoredPosition{0}, sizeDelta{0}, localScale{1};

  Ref<SceneObject> Rect() const { return object(); }

  void Configure(const Properties& properties) override;
};

// Changes some descendants, but only in the builds of certain titles of the game's family. Attributes: burstType (the
// titles' codes), hideTargetObj (the descendants' names).
class TitleGate : public Behaviour {
 public:
  void Configure(const Properties& properties) override;
  void Start() override;

 protected:
  virtual void Apply(int index, Ref<SceneObject> target) = 0;

 private:
  std::vector<std::string> burstType, hideTargetObj;
};

// Stops drawing their images.
class UIHider : public TitleGate {
  void Apply(int, Ref<SceneObject> target) override { target->Get<Image>()->SetEnabled(false); }
};

// Shifts them. Attribute: diff, an x and a y for each.
class UIRepositioner : public TitleGate {
 public:
  void Configure(const Properties& properties) override;

 private:
  void Apply(int index, Ref<SceneObject> target) override;

  std::vector<float> diff;
};

}  // namespace Fizzgrove
