#pragma once

#include <SDL_rect.h>

#include <span>
#include <vector>

#include "engine/draw/DrawList.h"

namespace engine {

// Which of a frame's quads each changed area draws again: the runs of a batch's quads that reach into the area, in the
// list's order, each clipped to the area. A quad that stays clear of an area cannot change its pixels. It is made once
// a frame, before anything is drawn, so that the frame knows how many draws its areas need.
class DrawPlan {
 public:
  struct Draw {
    const DrawList::Batch* batch;
    std::size_t first, count;  // Points of the list.
    SDL_Rect clip;             // In points of the screen, from the top left.
  };

  // Plans each area, in points of the screen from the top left, with the quads from the point `from` of the list on,
  // and answers how many draws they need in all.
  std::size_t Make(const DrawList& list, std::span<const SDL_Rect> areas, std::size_t from);
  // The draws of the area at that place in Make's list, in order.
  std::span<const Draw> DrawsOf(std::size_t area) const;

  // Where a batch's quads are cut off, in points of the screen from the top left; whether that is the whole screen.
  static SDL_Rect ClipOf(const DrawList::Batch& batch);
  static bool ClipsNothing(const DrawList::Batch& batch);

 private:
  struct Bounds {
    Vec2 low, high;
  };

  // Finds the rectangle around each quad, by its first point over 4, and around each batch's quads.
  void Measure(const DrawList& list);
  void Add(const DrawList::Batch& batch, std::size_t first, std::size_t count, const SDL_Rect& area);

  std::vector<Bounds> quadBounds_, batchBounds_;
  std::vector<Draw> draws_;
  // Where each area's draws start in `draws_`, and where the last one's end.
  std::vector<std::size_t> starts_;
};

}  // namespace engine
