#pragma once

#include <optional>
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
    bool operator==(const Point&) const = default;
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
  // Holds still what the list holds so far, when the renderer that asks is shown at its full opacity: from the frame
  // after the first such one, the quads below are those kept from it, for as long as the same renderers draw them and
  // the window keeps its scale. So what only moves, turns, fades or sparkles under a veil stops, and costs nothing to
  // draw, while a new picture, text or fill shows at once: a renderer whose look or colour changed has its quads taken
  // from the frame in which it changed, and the others keep theirs. Something that appears or goes has all taken anew.
  // The first call in a frame counts. Nothing is held while something that must move lies below
  // (Canvas::movesUnderVeil).
  void HoldBelow();
  // What the list holds still: its points up to `end`, the veil's own included, are the same from frame to frame while
  // `generation` stays the same. None in a frame that holds nothing.
  struct Still {
    std::size_t end;
    std::uint64_t generation;
    bool anew;  // All below the veil was taken from this frame, as when the veil moved up over what lay above it.
  };
  const std::optional<Still>& HeldStill() const { return still_; }

  float windowScale = 1;
  // The picture that a window of another shape than the screen's spreads over its margins: the last one drawn of the
  // images that are marked as their scene's backdrop, or none.
  const Sprite* backdrop = nullptr;

 private:
  void Add(const Quad& quad, const Color& color, const Affine& toScreen);
  // Puts the kept quads in place of those below the veil, or keeps these.
  void PutBackHeld();
  // Takes the quads of the renderers below whose look or colour changed from this frame, and keeps the others'.
  void TakeChanged();

  // One renderer as drawn, beside what it looked like.
  struct Shown {
    const Renderer* renderer;
    std::size_t look;
    Color color;
    bool operator==(const Shown&) const = default;
  };
  // Where the veil came in the list: the sizes of the points, batches and shown renderers before it.
  struct Veil {
    std::size_t points, batches, shown;
    std::size_t end;  // After its own points.
  };
  struct Held {
    std::vector<Point> points;
    std::vector<Batch> batches;
    std::vector<Shown> shown;
    std::vector<std::size_t> ends;  // Of each shown renderer's points.
    std::vector<Point> veil;        // The veil's own points, which come fresh each frame.
    float windowScale = 0;
    std::uint64_t textures = 0;  // Texture::Generation() when they were taken.
    std::uint64_t goodFor = 0;   // The one frame that may put them back: the next after the last that held them.
  };

  std::vector<Point> points_;
  std::vector<Batch> batches_;
  std::vector<Shown> shown_;
  std::vector<std::size_t> ends_;  // Of each shown renderer's points.
  std::optional<Veil> veil_;
  Held held_, taking_;
  std::optional<Still> still_;
  std::uint64_t heldGeneration_ = 0;
  std::uint64_t frames_ = 0;  // Filled so far.
  Affine view_, local_;
  Color tint_;
  Rect clip_;
  bool additive_ = false;
  bool newBatch_ = false;
  bool movingBelow_ = false;  // Something below the veil must go on moving: nothing is held.
};

}  // namespace engine
