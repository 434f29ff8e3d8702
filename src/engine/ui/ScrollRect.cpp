/*
 * Moves a content object behind a fixed view by pointer, wheel and its own momentum. Drag and
 * wheel handlers set the content's anchored position directly; once a frame LateUpdate either
 * measures the speed of a running drag or lets the content coast at the speed left over, then
 * reports any change of position. Limits come from Range, which is worked out anew from the
 * current sizes whenever it is needed. When nested, movement across the scroll direction is handed
 * to the handlers above instead.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/layout/Properties.h"

namespace engine {
namespace {

// The share of the way past the edge that an elastic content follows the pointer.
constexpr float kOverdragShare = 0.35f;
constexpr float kSpringRate = 14;  // How quickly an overdragged content returns.
// In units a second. Decay alone never reaches 0, so slower movement is cut off.
constexpr float kRestSpeed = 4;

}  // namespace

void ScrollRect::Configure(const Properties& properties) {
  properties.Read("horizontal", horizontal);
  // By default the opposite of horizontal, so horizontal="true" alone gives a list that scrolls
  // sideways only; both must be set to scroll both ways.
  vertical = properties.Get("vertical", !horizontal);
  properties.Read("movement", movement);
  properties.Read("inertia", inertia);
  properties.Read("decelerationRate", decelerationRate);
  properties.Read("scrollSensitivity", scrollSensitivity);
  properties.Read("nested", nested);
  properties.Read("keepsRowsInPlace", keepsRowsInPlace);
  content = Require("Content");
  object()->hitTarget = true;
  object()->clipsChildren = properties.Get("clip", true);
}

void ScrollRect::Awake() {
  if (!content) content = Find("Content");
  object()->hitTarget = true;
}

void ScrollRect::OnDisable() {
  // A drag may still be under way here; leaving its flags set would let it go on after the object
  // is enabled again.
  dragging_ = routeToParent = false;
  StopMovement();
}

Rect ScrollRect::Range() const {
  const Rect view = content->Parent()->LocalRect();
  const Vec2 size = content->Size() * content->LocalScale();
  // Content smaller than the view rests where its pivot says.
  const Vec2 spare = glm::max(view.Size() - size, 0.0f);
  // Where the content's low corner would lie at anchored position 0. Take a view from -200 to 200
  // and a content 1000 high, hung by its top: 200 - 1000 = -800. The range is then 0, which shows
  // the top, to 600, which shows the bottom. A content smaller than the view gets a range of a
  // single point.
  const Vec2 corner = content->LocalPosition() - content->AnchoredPosition() - (size + spare) * content->Pivot();
  const Vec2 high = view.Min() - corner;
  return Rect::Between(high - (size + spare - view.Size()), high);
}

Vec2 ScrollRect::NormalizedPosition() const {
  const Rect range = Range();
  // The floor keeps the division defined when the content fits the view and the range has no
  // length. The result is not clamped, so an overdragged content gives values outside 0 to 1.
  return (range.Max() - content->AnchoredPosition()) / glm::max(range.Size(), 1e-3f);
}

void ScrollRect::SetNormalized(int axis, float position) {
  Vec2 place = content->AnchoredPosition();
  place[axis] = Lerp(Range().Max()[axis], Range().Min()[axis], position);
  content->SetAnchoredPosition(place);
  velocity[axis] = 0;
}

Vec2 ScrollRect::PointerInView(Vec2 screenPoint) const {
  // Turns screen points into this object's own units, so a drag keeps pace with the pointer at any
  // scale. A matrix without an inverse leaves the point as it is.
  return (ScreenMatrixOf(*object()) * object()->World()).Inverse().value_or(Affine())(screenPoint);
}

bool ScrollRect::RunsAcross(Vec2 movement) const {
  const Vec2 length = glm::abs(movement);
  // An exact diagonal counts as along, so it is not handed on.
  return (!horizontal && length.x > length.y) || (!vertical && length.x < length.y);
}

void ScrollRect::RouteToParents(void (DragHandler::*handler)(const PointerEvent&), const PointerEvent& event) const {
  for (Ref<SceneObject> above = object()->Parent(); above; above = above->Parent()) {
    // Does not stop at the first handler found: the walk goes on up to the root. The size is read
    // again at each step, since a handler may change the list.
    for (std::size_t index = 0; above && index < above->Behaviours().size(); ++index) {
      Behaviour* behaviour = above->Behaviours()[index].get();
      auto* outer = dynamic_cast<DragHandler*>(behaviour);
      if (outer && behaviour->IsActiveAndEnabled()) (outer->*handler)(event);
    }
  }
}

void ScrollRect::OnInitializePotentialDrag(const PointerEvent& event) {
  // The direction is not known yet at the press, so the handlers above hear of it in any case.
  if (nested) RouteToParents(&DragHandler::OnInitializePotentialDrag, event);
  StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  // Decided once, from the first movement, and kept until the drag ends, so a drag that curves
  // does not change hands midway.
  if (nested) routeToParent = RunsAcross(event.delta);
  if (nested && routeToParent) return RouteToParents(&DragHandler::OnBeginDrag, event);
  dragging_ = true;
  dragOrigin_ = PointerInView(event.position);
  contentOrigin_ = content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  if (nested && routeToParent) return RouteToParents(&DragHandler::OnDrag, event);
  if (!dragging_) return;
  const Vec2 wanted = contentOrigin_ + PointerInView(event.position) - dragOrigin_;
  const float give = movement == Movement::Unrestricted ? 1 : movement == Movement::Elastic ? kOverdragShare : 0;
  // With a range of 0 to 600 and a wanted place of 700, Unrestricted gives 700, Elastic 600 + 0.35
  // * 100 = 635 and Clamped 600. Working from the drag's origin rather than from the last place
  // keeps the give from adding up over events.
  const Vec2 allowed = Lerp(glm::clamp(wanted, Range().Min(), Range().Max()), wanted, give);
  content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), allowed, Axes()));
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
  if (nested && std::exchange(routeToParent, false)) RouteToParents(&DragHandler::OnEndDrag, event);
  dragging_ = false;
}

void ScrollRect::OnScroll(const PointerEvent& event) {
  if (nested && RunsAcross(event.scrollDelta)) return RouteToParents(&DragHandler::OnScroll, event);
  Vec2 notches = event.scrollDelta;
  // Lets an ordinary wheel turn a horizontal list; turning it up moves towards the left end. A
  // nested list has already handed such a turn on above.
  if (!vertical && notches.x == 0) notches.x = -notches.y;
  Vec2 place = content->AnchoredPosition() - notches * scrollSensitivity;
  if (movement != Movement::Unrestricted) place = glm::clamp(place, Range().Min(), Range().Max());
  content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), place, Axes()));
  StopMovement();
}

void ScrollRect::Coast(float seconds) {
  // The power makes the decay independent of the frame rate: two steps of half a second leave as
  // much speed as one of a second.
  velocity *= inertia ? std::pow(decelerationRate, seconds) : 0;
  if (Length(velocity) < kRestSpeed) StopMovement();
  Vec2 place = content->AnchoredPosition() + velocity * seconds * Axes();
  const Rect range = Range();
  for (int axis = 0; axis < 2 && movement != Movement::Unrestricted; ++axis) {
    const float inside = std::clamp(place[axis], range.Min()[axis], std::max(range.Min()[axis], range.Max()[axis]));
    if (Axes()[axis] == 0 || inside == place[axis]) continue;
    // At 60 frames a second a step keeps about 0.79 of the distance past the edge, so 100 units
    // become 79. Clamped keeps none and lands on the edge. This also runs at speed 0, which is how
    // an overdragged content comes back without inertia.
    const float kept = movement == Movement::Elastic ? std::exp(-kSpringRate * seconds) : 0;
    velocity[axis] *= kept * kept;
    place[axis] = std::abs(place[axis] - inside) < 0.5f ? inside : Lerp(inside, place[axis], kept);
  }
  content->SetAnchoredPosition(place);
}

// It runs after the content has laid out its rows, before the frame is drawn, so the player never sees the jump.
void ScrollRect::LayOut() {
  if (!keepsRowsInPlace || !content) return;
  // A row that was removed or hidden since the last layout can't serve as a mark, so the content
  // is left where it is.
  if (heldRow_ && heldRow_->Parent() == content && heldRow_->ActiveInHierarchy()) {
    // If a new row pushes the held one from y -100 to -150, the content moves up by 50 times its
    // scale.
    const Vec2 moved = (heldRowAt_ - heldRow_->LocalPosition()) * content->LocalScale() * Axes();
    if (moved != Vec2(0)) content->SetAnchoredPosition(content->AnchoredPosition() + moved);
  }
  // Chosen afresh after the correction, so that the view is tested against the place where the
  // content now stands.
  heldRow_ = {};
  const Rect view = content->Parent()->LocalRect();
  for (int index = 0; index < content->ChildCount(); ++index) {
    const Ref<SceneObject> row = content->Child(index);
    if (!row->ActiveSelf()) continue;
    const Rect local = row->LocalRect();
    const Vec2 low = content->LocalPosition() + (row->LocalPosition() + local.Min()) * content->LocalScale();
    const Vec2 high = content->LocalPosition() + (row->LocalPosition() + local.Max()) * content->LocalScale();
    if (Rect::Between(low, high).Intersection(view).Empty()) continue;
    heldRow_ = row;
    heldRowAt_ = row->LocalPosition();
    return;
  }
}

void ScrollRect::LateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (!content || seconds <= 0) return;
  if (dragging_) {
    // Blends in the latest speed, by a quarter at 60 frames a second, so one uneven frame does not
    // decide the throw. A pointer that rests before letting go brings the speed back down.
    velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition_) / seconds, Clamp01(seconds * 15));
  } else {
    Coast(seconds);
  }
  if (std::exchange(lastPosition_, content->AnchoredPosition()) != content->AnchoredPosition())
    onValueChanged(NormalizedPosition());
}

}  // namespace engine
