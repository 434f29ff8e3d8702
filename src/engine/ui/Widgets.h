#pragma once

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"

namespace engine {

class Sprite;
class Text;

// What the pointer can operate. With the Sink transition it is drawn smaller and darker while pressed, and dull while
// not interactable. Attributes: interactable, transition, disabledSprite.
class Selectable : public Behaviour, public PointerHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };
  enum class Transition { None, Sink };

  Transition transition = Transition::Sink;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Also asks the canvas groups above it.
  bool IsInteractable() const;
  State GetState() const { return state_; }
  // How its transition changes the drawing of its object.
  float DrawnScale() const;
  Color DrawnTint() const;

  void Configure(const Properties& properties) override;
  void Awake() override { object()->hitTarget = true; }
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 protected:
  // Called when it is enabled and at each change.
  virtual void OnStateChanged(State) {}
  bool Accepts(const PointerEvent& event) const { return event.button == PointerButton::Left && IsInteractable(); }

 private:
  void Refresh(bool always = false);

  bool interactable_ = true, pressed_ = false, hovered_ = false;
  State state_ = State::Normal;
  const Sprite* disabledSprite_ = nullptr;
  const Sprite* normalSprite_ = nullptr;
};

// <button>: an Image and this.
class Button : public Selectable {
 public:
  Event<> onClick;
  void OnPointerClick(const PointerEvent& event) override;
};

// Keeps at most one of the toggles below it on. Attribute: allowSwitchOff.
class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = false;
  void SetAllTogglesOff();
  void Configure(const Properties& properties) override;
};

// <toggle>: shows its descendant "On" while on and "Off" while off; both are optional. Attributes: isOn, grouped.
class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;
  // The nearest group above it, unless `grouped` is false.
  Ref<ToggleGroup> group;

  bool IsOn() const { return on_; }
  void SetIsOn(bool on, bool notify = true);

  void Configure(const Properties& properties) override;
  void Awake() override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Show();
  bool on_ = false, grouped_ = true;
};

// <slider>: fills its optional image "Fill" and moves its optional "Handle" along its width.
// Attributes: minValue, maxValue, wholeNumbers, value.
class Slider : public Selectable, public DragHandler {
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Event<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float value, bool notify = true);
  float NormalizedValue() const { return maxValue == minValue ? 0 : (value_ - minValue) / (maxValue - minValue); }

  void Configure(const Properties& properties) override;
  void Awake() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void Show();
  float value_ = 0;
};

// <dropdown>: shows the chosen option in its text "Label", and a list of them all when clicked.
// Attributes: options (separated by |), value.
class Dropdown : public Selectable {
 public:
  Event<int> onValueChanged;

  const std::vector<std::string>& Options() const { return options_; }
  // Keeps the value if it can, and tells nobody.
  void SetOptions(std::vector<std::string> options);
  int Value() const { return value_; }
  // Clamped to the options; tells only of a change.
  void SetValue(int value, bool notify = true);
  std::string Caption() const { return options_.empty() ? std::string() : options_[value_]; }
  // Closes the list that is open, if one is. The event system calls it at the back key, which it then takes.
  static bool CloseOpenList();

  void Configure(const Properties& properties) override;
  void Awake() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Show();
  void OpenList();
  void CloseList();
  void AddRow(Ref<SceneObject> content, int index, Vec2 size);

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<SceneObject> list_;
};

// <input>: one line of typed text, shown in its text "Label"; its optional "Placeholder" shows while it is empty. A
// click selects all, so typing replaces it. Attributes: value, content, characterLimit.
class InputField : public Selectable {
 public:
  enum class Content { Any, Integer, Decimal };

  Content content = Content::Any;
  int characterLimit = 0;
  Event<const std::string&> onValueChanged;
  // At Enter, and when the pointer presses elsewhere.
  Event<const std::string&> onEndEdit;

  // The field that takes the keyboard, if any.
  static Ref<InputField> Focused();
  const std::string& GetText() const { return text_; }
  void SetText(std::string text, bool notify = true);
  void Focus();
  void EndEdit();

  void Configure(const Properties& properties) override;
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Type(std::string_view typed);
  void Show();

  std::string text_;
  bool allSelected_ = false;
};

}  // namespace engine
