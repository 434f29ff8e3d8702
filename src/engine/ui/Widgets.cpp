// Buttons, toggles and sliders.

#include "engine/ui/Widgets.h"

#include "engine/layout/Properties.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

void Selectable::Configure(const Properties& properties) {
  properties.Read("interactable", interactable_);
  properties.Read("transition", transition);
  properties.Read("disabledSprite", disabledSprite_);
  object()->hitTarget = true;
}

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  Refresh();
}

bool Selectable::IsInteractable() const {
  // Starts at the object itself, so a CanvasGroup beside this part counts too. One group that
  // forbids input is enough, whatever the groups further up say.
  for (Ref<SceneObject> above = object(); above; above = above->Parent()) {
    if (const auto group = above->Get<CanvasGroup>(); group && !group->interactable) return false;
  }
  return interactable_;
}

float Selectable::DrawnScale() const { return transition == Transition::Sink && state_ == State::Pressed ? 0.94f : 1; }

Color Selectable::DrawnTint() const {
  if (transition == Transition::None) return {};
  if (state_ == State::Pressed) return {0.88f, 0.88f, 0.88f};
  // A sprite for the disabled state already shows it, so the grey tint is used only without one.
  return state_ == State::Disabled && !disabledSprite_ ? Color{0.7f, 0.68f, 0.72f} : Color();
}

void Selectable::OnEnable() {
  object()->hitTarget = true;
  // Forced, because the state may be the same as before while the picture and OnStateChanged still
  // have to catch up.
  Refresh(true);
}

void Selectable::OnDisable() {
  // The matching up and exit events may not arrive while disabled. The state is set directly,
  // without OnStateChanged; the next OnEnable makes up for that.
  pressed_ = hovered_ = false;
  if (state_ != State::Disabled) state_ = State::Normal;
}

void Selectable::OnPointerDown(const PointerEvent& event) {
  pressed_ = Accepts(event);
  Refresh();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  Refresh();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
  hovered_ = true;
  Refresh();
}

void Selectable::OnPointerExit(const PointerEvent&) {
  // The press is remembered, so a pointer that slides back in before it is released shows the
  // pressed state again.
  hovered_ = false;
  Refresh();
}

void Selectable::Refresh(bool always) {
  // The order matters: disabled outranks the pointer, and a press shows only while the pointer is
  // over the object.
  const State state = !interactable_ ? State::Disabled
                      : !hovered_    ? State::Normal
                      : pressed_     ? State::Pressed
                                     : State::Highlighted;
  if (std::exchange(state_, state) == state && !always) return;
  if (const auto image = Get<Image>(); image && disabledSprite_) {
    // Remembers a sprite that other code has set in the meantime, but not the disabled one, which
    // would otherwise be put back as the normal picture.
    if (image->GetSprite() != disabledSprite_ || !normalSprite_) normalSprite_ = image->GetSprite();
    image->SetSprite(state == State::Disabled ? disabledSprite_ : normalSprite_);
  }
  // The picture for the disabled state is grey, and so are the labels on it, outlines and all.
  if (disabledSprite_) {
    // The changed style makes each text lay itself out anew at its next drawing.
    for (const auto text : object()->GetAllInChildren<Text>(true)) text->style.dimmed = state == State::Disabled;
  }
  if (IsActiveAndEnabled()) OnStateChanged(state);
}

void Button::OnPointerClick(const PointerEvent& event) {
  if (Accepts(event)) onClick();
}

void ToggleGroup::Configure(const Properties& properties) { properties.Read("allowSwitchOff", allowSwitchOff); }

void ToggleGroup::SetAllTogglesOff() {
  for (const auto toggle : object()->GetAllInChildren<Toggle>(true)) {
    // The subtree may hold toggles of another group or of none; they are left alone.
    if (toggle && toggle->group.get() == this) toggle->SetIsOn(false);
  }
}

void Toggle::Configure(const Properties& properties) {
  Selectable::Configure(properties);
  properties.Read("isOn", on_);
  properties.Read("grouped", grouped_);
  if (grouped_) group = object()->GetInParent<ToggleGroup>();
}

void Toggle::Awake() {
  // A second try, for a toggle that found no group while it was configured.
  if (grouped_ && !group) group = object()->GetInParent<ToggleGroup>();
  Show();
}

void Toggle::SetIsOn(bool on, bool notify) {
  if (on_ == on) return;
  // Must come before on_ is set: this toggle is still off then, so the group's sweep passes over
  // it. Set first, it would be switched off again at once. With A on and B clicked, A goes off and
  // then B comes on.
  if (on && group) group->SetAllTogglesOff();
  on_ = on;
  Show();
  if (notify) onValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  // In a group without allowSwitchOff, a click on the toggle that is on does nothing, so a click
  // can't leave the group with none on.
  if (Accepts(event) && (!on_ || !group || group->allowSwitchOff)) SetIsOn(!on_);
}

void Toggle::Show() {
  SetActive(Find("On"), on_);
  SetActive(Find("Off"), !on_);
}

void Slider::Configure(const Properties& properties) {
  // Set before the base reads its attributes, so that a transition given in the layout still wins.
  transition = Transition::None;
  Selectable::Configure(properties);
  properties.Read("minValue", minValue);
  properties.Read("maxValue", maxValue);
  properties.Read("wholeNumbers", wholeNumbers);
  value_ = properties.Get("value", minValue);
}

void Slider::Awake() { Show(); }

void Slider::SetValue(float value, bool notify) {
  // Rounds first and limits afterwards, so a fractional limit can itself be the result: with a
  // maximum of 2.5, 2.6 rounds to 3 and ends as 2.5.
  value = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
  const bool changed = std::exchange(value_, value) != value;
  Show();
  if (changed && notify) onValueChanged(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  // A press alone already moves the value to the pointer, without waiting for a drag.
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect track = ScreenRectOf(object());
  // With a track from 100, 200 wide, and values 0 to 10, a pointer at 150 gives 0.25 and so 2.5.
  // Past either end the value stays at the limit. An empty track is ruled out above, as its width
  // is the divisor.
  if (Accepts(event) && !track.Empty())
    SetValue(Lerp(minValue, maxValue, Clamp01((event.position.x - track.x) / track.width)));
}

void Slider::Show() {
  if (const auto image = Find<Image>("Fill")) {
    // The amount needs a direction to fill in, so an image without one fills from the left.
    if (image->fill == Image::Fill::None) image->fill = Image::Fill::Left;
    image->fillAmount = NormalizedValue();
  }
  // Both anchors share one point, so the handle moves along the track without being stretched.
  if (const auto handle = Find("Handle")) handle->SetAnchors({NormalizedValue(), 0.5f}, {NormalizedValue(), 0.5f});
}

}  // namespace engine
