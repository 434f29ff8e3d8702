#pragma once

#include "engine/ui/EventSystem.h"

namespace engine {

// <scroll>: shows a part of its descendant "Content", which the pointer drags and the wheel turns. It clips to its own
// rectangle. Attributes: horizontal, vertical, movement, inertia, decelerationRate, scrollSensitivity, nested,
// keepsRowsInPlace.
class ScrollRect : public Behaviour, public DragHandler {
 public:
  enum class Movement { Unrestricted, Elastic, Clamped };

  Ref<SceneObject> content;
  bool horizontal = false, vertical = true;
  Movement movement = Movement::Elastic;
  bool inertia = true;
  float decelerationRate = 0.135f;  // The share of its speed left after a second.
  float scrollSensitivity = 90;     // Units a notch.
  // Hands drags and turns of the wheel that run across its own direction to the drag handlers above it.
  bool nested = false;
  // When rows of the content before the first one in view come or go, that row stays where the player sees it.
  bool keepsRowsInPlace = false;
  Vec2 velocity{0};
  Event<Vec2> onValueChanged;  // The normalised position.

  // 0 shows the content's left or bottom end, 1 its right or top end.
  Vec2 NormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
  void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }
  void StopMovement() { velocity = Vec2(0); }
  bool IsDragging() const { return dragging_; }

  void Configure(const Properties& properties) override;
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;
  void LayOut() override;
  void OnInitializePotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

 protected:
  bool RunsAcross(Vec2 movement) const;
  // Calls the handler on every drag handler above this object.
  void RouteToParents(void (DragHandler::*handler)(const PointerEvent&), const PointerEvent& event) const;

  bool routeToParent = false;

 private:
  // The anchored positions between which the content covers the view.
  Rect Range() const;
  Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
  Vec2 PointerInView(Vec2 screenPoint) const;
  void SetNormalized(int axis, float position);
  void Coast(float seconds);

  // The first row in view at the last layout, and its place in the content then.
  Ref<SceneObject> heldRow_;
  Vec2 heldRowAt_{0};
  bool dragging_ = false;
  Vec2 dragOrigin_{0}, contentOrigin_{0}, lastPosition_{0};
};

}  // namespace engine
