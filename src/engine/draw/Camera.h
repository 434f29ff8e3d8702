#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

// The logical screen. Its origin is at the bottom left.
class Screen {
 public:
  static int Width() { return width_; }
  static int Height() { return height_; }
  static Vec2 Size() { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  // Without the notch that the setting "screen.notch" can simulate.
  static Rect SafeArea();
  static float Dpi();
  // The window follows.
  static void SetResolution(int width, int height);

 private:
  static inline int width_ = 720, height_ = 1280;
};

// A view of the world, centred on its object. The main camera draws all that lies under no canvas; a canvas may name a
// camera of its own. Cameras of greater depth draw later. Attributes: main, depth, zoom or viewHeight.
class Camera : public Behaviour {
 public:
  float depth = 0;
  // The part of the screen that it fills, in fractions.
  Rect viewport{0, 0, 1, 1};

  // The main camera enabled last. There is always one: the fallback shows the screen's pixels about the origin.
  static Ref<Camera> Main();

  // Screen pixels per world unit.
  float Zoom() const;
  void SetZoom(float zoom);
  // Half the height of the view in world units. Once set, it holds on any screen.
  float OrthographicSize() const { return ViewSize().y / 2; }
  void SetOrthographicSize(float halfHeight) { viewHeight_ = 2 * halfHeight; }
  Vec2 ViewSize() const { return PixelRect().Size() / Zoom(); }
  Rect PixelRect() const;

  Affine WorldToScreenMatrix() const;
  Vec2 WorldToScreen(Vec2 point) const { return WorldToScreenMatrix()(point); }
  Vec2 ScreenToWorld(Vec2 point) const;
  Vec2 WorldToViewport(Vec2 point) const { return (WorldToScreen(point) - PixelRect().Min()) / PixelRect().Size(); }
  Vec2 ViewportToWorld(Vec2 point) const { return ScreenToWorld(PixelRect().Min() + point * PixelRect().Size()); }

  void Configure(const Properties& properties) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool main_ = false;
  float zoom_ = 1;
  float viewHeight_ = 0;
};

// From the world to the screen, as the camera or canvas that draws `object` sees it.
Affine ScreenMatrixOf(const SceneObject& object);
// Where the object is seen, whatever draws it; and the move that puts it there. These carry things between layers.
Vec2 ScreenPositionOf(Ref<SceneObject> object);
void SetScreenPosition(Ref<SceneObject> object, Vec2 screenPoint);
Rect ScreenRectOf(Ref<SceneObject> object);

}  // namespace engine
