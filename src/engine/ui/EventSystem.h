#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

enum class PointerButton { Left, Right };

// Positions are screen pixels.
struct PointerEvent {
  PointerButton button = PointerButton::Left;
  Vec2 position{0};
  Vec2 pressPosition{0};
  Vec2 delta{0};            // Since the last frame; at the beginning of a drag, since the press.
  Vec2 scrollDelta{0};      // Notches of the wheel, upwards and to the right.
  Ref<SceneObject> target;  // The hit target under the pointer.
  bool dragging = false;
};

// A press goes to the nearest object, from the hit target upwards, that has an enabled behaviour of this kind.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // Released over the object that was pressed, with no drag of another object in between.
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

// Drags and the wheel find their handler in the same way.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnInitializePotentialDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnScroll(const PointerEvent&) {}
};

// Hands the pointer to the widgets. It has two independent switches: being enabled, and its object being active.
// Neither stops the back key, or code that reads Input itself.
class EventSystem : public Behaviour {
 public:
  float dragThreshold = 10;

  // The one that the engine keeps, whether on or off.
  static Ref<EventSystem> Main();
  // The same, but empty while either switch is off.
  static Ref<EventSystem> Current();
  // The topmost hit target at a screen point.
  static Ref<SceneObject> Raycast(Vec2 screenPoint);
  static bool IsPointerOverObject();

  // The frame loop's call.
  void Process();

 private:
  void Hover();
  void Press(PointerButton button);
  void Drag();
  void Release(bool mayClick);

  PointerEvent event_;
  Ref<SceneObject> pressed_, dragged_, hovered_;
  bool down_ = false;
};

// Turns the pointer's events on its object into callbacks. Disabling it switches them all off.
class EventTrigger : public Behaviour, public PointerHandler {
 public:
  Event<const PointerEvent&> onDown, onUp, onClick, onEnter, onExit;

  void Awake() override { object()->hitTarget = true; }
  void OnPointerDown(const PointerEvent& event) override { onDown(event); }
  void OnPointerUp(const PointerEvent& event) override { onUp(event); }
  void OnPointerClick(const PointerEvent& event) override { onClick(event); }
  void OnPointerEnter(const PointerEvent& event) override { onEnter(event); }
  void OnPointerExit(const PointerEvent& event) override { onExit(event); }
};

}  // namespace engine
