#pragma once

#include <span>
#include <vector>

#include "engine/draw/Bitmap.h"
#include "engine/draw/Renderer.h"

namespace engine {

// One frame's quads, in screen pixels from the top left, in batches that share their state.
class DrawList {
 public:
  struct Point {
    Vec2 position;
    Bitmap::Pixel color;
    Vec2 uv;
  };
  struct Batch {
    Texture* texture;
    bool additive, opaque;
    Rect clip;  // From the bottom left.
    std::size_t first, count;
    Vec2 uvScale{1};  // What its texture coordinates were multiplied by.
  };

  // Draws every scene anew.
  void Fill();
  // For screenshots without a window.
  Bitmap Rasterize() const;

  std::span<const Point> Points() const { return points_; }
  std::span<const Batch> Batches() const { return batches_; }

  // For the renderer that is being drawn.
  void Add(const Quad& quad, const Color& color = {}) { Add(quad, color, local_); }
  void AddInWorld(const Quad& quad, const Color& color = {}) { Add(quad, color, view_); }
  bool Sees(const Rect& localArea) const { return !local_.Bounds(localArea).Intersection(clip_).Empty(); }
  // Window pixels per unit of the object.
  float Scale() const;

  float windowScale = 1;
  // The picture that a window of another shape than the screen's spreads over its margins: the last one drawn of the
  // images that are marked as their scene's backdrop, or none.
  const Sprite* backdrop = nullptr;

 private:
  void Add(const Quad& quad, const Color& color, const Affine& toScreen);

  std::vector<Point> points_;
  std::vector<Batch> batches_;
  Affine view_, local_;
  Color tint_;
  Rect clip_;
  bool additive_ = false;
};

}  // namespace engine
