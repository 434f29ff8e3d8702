// A scene object's transform and rectangle.

#include "engine/scene/Behaviour.h"

namespace engine {

// No object is left clean below a moved one, because ComputeWorld asks the parent for its World()
// before it clears its own flag. That is what lets the early return skip the children.
void SceneObject::MarkMoved() {
  if (std::exchange(moved_, true)) return;  // Then so are all below it.
  for (SceneObject* child : children_) child->MarkMoved();
}

void SceneObject::ComputeWorld() const {
  const glm::dvec2 position = anchored_ + AnchorPoint();
  // The first pair is where the local x axis lands and the second where the y axis does. A scale
  // of (2, 3) turned by 90 degrees gives about 0, 2, -3, 0.
  Affine local{scale_.x, 0, 0, scale_.y, position.x, position.y};
  if (rotation_ != 0) {
    const double angle = rotation_ * (std::numbers::pi / 180), cos = std::cos(angle), sin = std::sin(angle);
    local = {cos * scale_.x, sin * scale_.x, -sin * scale_.y, cos * scale_.y, position.x, position.y};
  }
  world_ = parent_ ? parent_->World() * local : local;
  moved_ = false;
}

// The offset from the parent's pivot to this object's anchor, in the parent's units. Anchors 0 to
// 1 with an own pivot of 0.25, in a parent 200 wide with pivot 0.5, give (0.25 - 0.5) * 200 = -50.
glm::dvec2 SceneObject::AnchorPoint() const {
  if (!parent_) return glm::dvec2(0);
  // The common case, an object pinned to its parent's pivot, comes to zero below too: spare the arithmetic. Only finite
  // numbers are sure to.
  if (anchorMin_ == anchorMax_ && anchorMin_ == parent_->pivot_ &&
      std::isfinite(anchorMin_.x + anchorMin_.y + pivot_.x + pivot_.y)) {
    return glm::dvec2(0);
  }
  const Vec2 fromPivot = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_;
  return fromPivot == Vec2(0) ? glm::dvec2(0) : glm::dvec2(fromPivot * parent_->Size());
}

void SceneObject::SetAnchored(glm::dvec2 position) {
  if (std::exchange(anchored_, position) != position) MarkMoved();
}

void SceneObject::SetPosition(Vec2 position) {
  // A parent that has no inverse leaves the position unchanged. The anchor point is taken off
  // below because ComputeWorld adds it again.
  const auto toLocal = parent_ ? parent_->World().Inverse() : Affine();
  if (!toLocal) return;
  const Affine local = *toLocal * Affine{.x = position.x, .y = position.y};
  SetAnchored(glm::dvec2(local.x, local.y) - AnchorPoint());
}

void SceneObject::SetLocalRotation(float degrees) {
  if (std::exchange(rotation_, degrees) != degrees) MarkMoved();
}

void SceneObject::SetLocalScale(Vec2 scale) {
  if (std::exchange(scale_, scale) != scale) MarkMoved();
}

Vec2 SceneObject::InverseTransformPoint(Vec2 world) const {
  const auto inverse = World().Inverse();
  return inverse ? (*inverse)(world) : Vec2(0);
}

// The size does not enter this object's own matrix, but the children's anchor points are measured
// from it, so they must be recomputed.
void SceneObject::SetSizeDelta(Vec2 size) {
  if (std::exchange(sizeDelta_, size) != size) MarkMoved();
}

Vec2 SceneObject::Size() const {
  if (!parent_ || anchorMin_ == anchorMax_) return sizeDelta_;
  // A size delta of -20 between anchors 0 and 1 of a parent 200 wide gives 180.
  return sizeDelta_ + parent_->Size() * (anchorMax_ - anchorMin_);
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
  if (anchorMin_ == min && anchorMax_ == max) return;
  anchorMin_ = min;
  anchorMax_ = max;
  MarkMoved();
}

void SceneObject::SetPivot(Vec2 pivot) {
  if (std::exchange(pivot_, pivot) != pivot) MarkMoved();
}

void SceneObject::SetOffsets(Vec2 min, Vec2 max) {
  // The size goes first, since the next line reads the new sizeDelta_. Offsets 10 and -10 with
  // pivot 0.5 give a delta of -20 and a position of 0.
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

Rect SceneObject::LocalRect() const {
  const Vec2 size = Size();
  return Rect::Between(-size * pivot_, size * (Vec2(1) - pivot_));
}

}  // namespace engine
