/*
 * Turns world positions into screen pixels and back, through one matrix per camera built from its
 * object's position, its viewport and its zoom. Cameras flagged as main join a shared list while
 * enabled, and its last entry serves the objects that have no canvas above them.
 */
#include "engine/draw/Camera.h"

#include "engine/core/Forever.h"
#include "engine/layout/Properties.h"
#include "engine/scene/Scene.h"
#include "engine/system/Settings.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

auto& MainCameras() { return Forever<std::vector<Ref<Camera>>>(); }

}  // namespace

Rect Screen::SafeArea() {
  return {0, 0, Size().x, Size().y - static_cast<float>(Settings::Number("screen.notch", 0, {0, Height() / 2.0}))};
}

// Banners are as tall as the density makes them.
float Screen::Dpi() { return static_cast<float>(Settings::Number("screen.dpi", 320, {60, 960})); }

// At least 1 each way, since zoom and viewport fractions are worked out from this size and divide
// by it.
void Screen::SetResolution(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

// The fallback is made only on a call that finds the list empty, and never joins that list, so an
// enabled main camera takes precedence.
Ref<Camera> Camera::Main() {
  if (!MainCameras().empty()) return MainCameras().back();
  static Ref<Camera> fallback;
  if (!fallback) {
    fallback = SceneObject::Create("Fallback Camera")->Add<Camera>();
    Scenes::KeepAcrossScenes(fallback->object());
  }
  return fallback;
}

// A set view height wins over `zoom_`: 10 units on 1280 pixels give 128 pixels per unit.
float Camera::Zoom() const { return viewHeight_ > 0 ? PixelRect().height / viewHeight_ : zoom_; }

void Camera::SetZoom(float zoom) {
  zoom_ = zoom;
  // Otherwise the view height would still override the new zoom.
  viewHeight_ = 0;
}

Rect Camera::PixelRect() const {
  return Rect::Between(viewport.Min() * Screen::Size(), viewport.Max() * Screen::Size());
}

Affine Camera::WorldToScreenMatrix() const {
  const double zoom = Zoom();
  const Vec2 center = PixelRect().Center(), position = object()->Position();
  // The camera's position lands on the centre: with zoom 2, position x 100 and centre x 360, world
  // x 110 gives 380.
  return {zoom, 0, 0, zoom, center.x - position.x * zoom, center.y - position.y * zoom};
}

// With a zoom of 0 there is no inverse, and the point comes back unchanged.
Vec2 Camera::ScreenToWorld(Vec2 point) const { return WorldToScreenMatrix().Inverse().value_or(Affine())(point); }

void Camera::Configure(const Properties& properties) {
  properties.Read("main", main_);
  properties.Read("depth", depth);
  properties.Read("zoom", zoom_);
  properties.Read("viewHeight", viewHeight_);
}

void Camera::OnEnable() {
  // `main_` is read only here, so a later change to it counts from the next enabling.
  if (main_) MainCameras().emplace_back(this);
}

// The main camera enabled before this one, if still listed, takes over again.
void Camera::OnDisable() { std::erase(MainCameras(), Ref<Camera>(this)); }

Affine ScreenMatrixOf(const SceneObject& object) {
  const Ref<Canvas> canvas = object.GetInParent<Canvas>();
  return canvas ? canvas->WorldToScreenMatrix() : Camera::Main()->WorldToScreenMatrix();
}

Vec2 ScreenPositionOf(Ref<SceneObject> object) { return ScreenMatrixOf(*object)(object->Position()); }

void SetScreenPosition(Ref<SceneObject> object, Vec2 screenPoint) {
  object->SetPosition(ScreenMatrixOf(*object).Inverse().value_or(Affine())(screenPoint));
}

Rect ScreenRectOf(Ref<SceneObject> object) {
  // The object's own transform applies first, then the view's.
  return (ScreenMatrixOf(*object) * object->World()).Bounds(object->LocalRect());
}

}  // namespace engine
