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

  // One changed area of a frame, in points of the screen from the top left, and how it is drawn.
  struct Part {
    SDL_Rect area;     // As the damage found it.
    SDL_Rect reach;    // Grown to take in the pixels that the device's clip cuts short.
    std::size_t from;  // The point of the list from which it draws.
    bool copied;       // It starts from the kept copy of the cover.
    bool mends;        // It draws the veil and all below it again, and reads that back into the copy.
    // Where it is drawn, as the plan made it: the reach, grown to take in whole each picture that it would cut.
    SDL_Rect planned = {};
  };

  // Plans each part, with the quads from its point of the list on, and answers how many draws they need in all. Each
  // part's `planned` is set from its reach; nothing else of it changes.
  std::size_t Make(const DrawList& list, std::span<Part> parts);
  // A device that draws a picture shown at another size than its own by stepping through its texels from where the
  // clip cuts it, as SDL's software renderer does with one whose corners make a rectangle upright on the screen, can
  // take other texels for a pixel in a part than in the whole: an area then takes in the whole of each such picture
  // that it reaches, with a few pixels around it, so that the clip cuts none of them.
  void KeepScaledPicturesWhole(bool whole) { keepScaledWhole_ = whole; }
  // The draws of the area at that place in Make's list, in order.
  std::span<const Draw> DrawsOf(std::size_t area) const;
  // How many of the area's planned draws take another picture than the draw before them, its first counted, for the
  // area starts from what it lies over.
  std::size_t PictureChanges(std::size_t area) const;

  // Where a batch's quads are cut off, in points of the screen from the top left; whether that is the whole screen.
  static SDL_Rect ClipOf(const DrawList::Batch& batch);
  static bool ClipsNothing(const DrawList::Batch& batch);

 private:
  struct Bounds {
    Vec2 low, high;
  };

  // Finds the rectangle around each quad, by its first point over 4, and around each batch's quads.
  void Measure(const DrawList& list);
  // Adds the area's draws; answers the rectangle that the area must take in for the pictures it reaches to be drawn
  // whole, which is the area itself where there are none.
  SDL_Rect Pick(const DrawList& list, const SDL_Rect& area, std::size_t from);
  void Add(const DrawList::Batch& batch, std::size_t first, std::size_t count, const SDL_Rect& area);

  bool keepScaledWhole_ = false;
  std::vector<Bounds> quadBounds_, batchBounds_;
  // By a quad's first point over 4: an upright picture shown at another size than its own.
  std::vector<bool> scaledPicture_;
  std::vector<Draw> draws_;
  // Where each area's draws start in `draws_`, and where the last one's end.
  std::vector<std::size_t> starts_;
};

}  // namespace engine
