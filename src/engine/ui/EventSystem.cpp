/*
 * Turns the pointer's state into calls on the handlers of scene objects, one Process per frame.
 * Process refreshes event_, finds the target under the pointer, then runs Press, Hover, Drag and
 * Release in that order. These share event_, pressed_, dragged_ and hovered_, which remember
 * between frames who is owed an up, an end of drag or an exit.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Errors.h"
#include "engine/draw/SceneWalk.h"
#include "engine/scene/Scene.h"
#include "engine/system/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

// The result is a list of its own, so a hook may add or remove behaviours while Send goes through
// it; Send skips refs that have become empty.
template <class Handler>
std::vector<Ref<Behaviour>> HandlersOn(Ref<SceneObject> object) {
  std::vector<Ref<Behaviour>> handlers;
  if (!object) return handlers;
  for (const auto& behaviour : object->Behaviours()) {
    if (behaviour->IsActiveAndEnabled() && dynamic_cast<Handler*>(behaviour.get()))
      handlers.emplace_back(behaviour.get());
  }
  return handlers;
}

template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
  while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
  return object;
}

template <class Handler>
void Send(Ref<SceneObject> object, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
  for (const auto behaviour : HandlersOn<Handler>(object)) {
    if (behaviour) Errors::Guard([&] { (dynamic_cast<Handler&>(*behaviour).*hook)(event); });
  }
}

// One group that lets the pointer through is enough, however far up; a blocking group nested
// inside it does not win it back.
bool LetsPointerThrough(Ref<SceneObject> object) {
  for (; object; object = object->Parent()) {
    if (const auto group = object->Get<CanvasGroup>(); group && !group->blocksRaycasts) return true;
  }
  return false;
}

Key KeyOf(PointerButton button) { return button == PointerButton::Left ? Key::Pointer : Key::RightPointer; }

}  // namespace

Ref<EventSystem> EventSystem::Main() {
  static Ref<EventSystem> main;
  if (!main) {
    main = SceneObject::Create("EventSystem")->Add<EventSystem>();
    Scenes::KeepAcrossScenes(main->object());
  }
  return main;
}

Ref<EventSystem> EventSystem::Current() { return Main()->IsActiveAndEnabled() ? Main() : Ref<EventSystem>(); }

Ref<SceneObject> EventSystem::Raycast(Vec2 screenPoint) {
  const auto targets = SceneWalk::HitTargets();
  // Goes from the back of the list, so of two overlapping targets the later one wins.
  for (auto item = targets.rbegin(); item != targets.rend(); ++item) {
    // Empty when the matrix has no inverse, as with a scale of zero; such an object cannot be hit.
    const auto toLocal = (item->view * item->object->World()).Inverse();
    const bool inside =
        toLocal && item->clip.Contains(screenPoint) && item->object->LocalRect().Contains((*toLocal)(screenPoint));
    if (inside && !LetsPointerThrough(item->object)) return item->object;
  }
  return {};
}

bool EventSystem::IsPointerOverObject() { return static_cast<bool>(Raycast(Input::PointerPosition())); }

void EventSystem::Process() {
  // An open list is the nearest thing for the back key to close, so it takes the key before the game's own handlers.
  if (Input::Released(Key::Back) && Dropdown::CloseOpenList()) Input::Consume(Key::Back);
  // Done even while switched off, so that the first delta after switching on again is not one big
  // jump.
  event_.delta = Input::PointerPosition() - std::exchange(event_.position, Input::PointerPosition());
  event_.scrollDelta = Input::Wheel();
  // Switching off in the middle of a press still sends the up and the end of a drag, but no click.
  if (!IsActiveAndEnabled()) return Release(false);

  const bool pressed = Input::Pressed(Key::Pointer) || Input::Pressed(Key::RightPointer);
  // Only the button that began the press ends it. This is worked out before Press, so a press
  // never ends in the frame in which it begins.
  const bool released = down_ && !Input::Held(KeyOf(event_.button));
  if (!pressed && !released && event_.delta == Vec2(0) && event_.scrollDelta == Vec2(0)) return;
  event_.target = Raycast(event_.position);
  if (pressed && !down_) Press(Input::Pressed(Key::Pointer) ? PointerButton::Left : PointerButton::Right);
  Hover();
  if (down_ && event_.delta != Vec2(0)) Drag();
  if (released) Release(true);
  if (event_.scrollDelta != Vec2(0)) Send(NearestWith<DragHandler>(event_.target), &DragHandler::OnScroll, event_);
}

void EventSystem::Hover() {
  const Ref<SceneObject> over = NearestWith<PointerHandler>(event_.target);
  if (over == hovered_) return;
  // hovered_ already holds the new object when the exit hooks run, and the old object hears its
  // exit before the new one hears its enter.
  Send(std::exchange(hovered_, over), &PointerHandler::OnPointerExit, event_);
  Send(over, &PointerHandler::OnPointerEnter, event_);
}

void EventSystem::Press(PointerButton button) {
  down_ = true;
  event_.button = button;
  event_.pressPosition = event_.position;
  pressed_ = NearestWith<PointerHandler>(event_.target);
  dragged_ = button == PointerButton::Left ? NearestWith<DragHandler>(event_.target) : Ref<SceneObject>();
  // The focused field finishes first, so its onEndEdit has run before the pressed object hears of
  // the press.
  if (const auto field = InputField::Focused(); field && field->object() != pressed_.get())
    Errors::Guard([=] { field->EndEdit(); });
  Send(pressed_, &PointerHandler::OnPointerDown, event_);
  Send(dragged_, &DragHandler::OnInitializePotentialDrag, event_);
}

void EventSystem::Drag() {
  if (!dragged_) return;
  if (!event_.dragging) {
    // Measured from the press, not from the last frame: with a threshold of 10, steps of 6 and 5
    // in one direction start a drag at 11, and the first delta is the whole 11.
    if (Distance(event_.position, event_.pressPosition) < dragThreshold) return;
    event_.dragging = true;
    event_.delta = event_.position - event_.pressPosition;
    // A button inside a scrolling list gets its up here and loses its click once the list starts
    // to drag. When one object handles both, it stays pressed.
    if (pressed_ != dragged_) Send(std::exchange(pressed_, {}), &PointerHandler::OnPointerUp, event_);
    Send(dragged_, &DragHandler::OnBeginDrag, event_);
  }
  Send(dragged_, &DragHandler::OnDrag, event_);
}

void EventSystem::Release(bool mayClick) {
  // Does nothing when no button is down, which lets Process call it on every frame while switched
  // off.
  if (!std::exchange(down_, false)) return;
  const Ref<SceneObject> pressed = std::exchange(pressed_, {});
  Send(pressed, &PointerHandler::OnPointerUp, event_);
  if (mayClick && pressed == NearestWith<PointerHandler>(event_.target))
    Send(pressed, &PointerHandler::OnPointerClick, event_);
  // dragging is still true during the up, click and end hooks, so they can tell a drag from a
  // plain press; it is cleared last.
  if (event_.dragging) Send(dragged_, &DragHandler::OnEndDrag, event_);
  event_.dragging = false;
}

}  // namespace engine
