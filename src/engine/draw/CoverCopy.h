#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/draw/ScreenFit.h"
#include "engine/draw/StillAbove.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// The cover of a frame is the last quad that covers the whole screen without blending, such as a scene's background:
// what is drawn before it cannot be seen. Once the cover has stayed the same for a while, a copy of it as drawn on the
// window is kept, and an area that changes over it is drawn from that copy, pixel for pixel, and what lies over the
// cover, without sampling and blending the cover's picture again. Where the list holds still what lies under a veil
// (DrawList::HoldBelow), the veil and all below it serve as the cover in the same way, with what stays still over it
// (StillAbove); and when what it holds changes in a few places, the copy is mended there rather than taken again whole.
class CoverCopy {
 public:
  static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

  // What a frame that changed does with its cover.
  struct Use {
    std::size_t first = kNone;  // The cover's first point in the list.
    std::size_t end = kNone;    // The point after its last: the copy shows all before it.
    std::uint64_t key = 0;      // Names what the cover makes of the screen's pixels; 0 without one.
    bool fromCopy = false;      // The kept copy shows it: the areas start from there, and draw what lies over it.
    bool keep = false;          // Its copy is due: the frame is drawn whole, and Keep called once the cover is.
    // The copy showed the last frame's veil and all below it, which stays the same where no tile changed: each changed
    // area that is drawn in parts draws up to `end`, calls Mend, and draws what lies over it; then Mended.
    bool mend = false;

    // Where a frame drawn whole starts to draw: nothing under the cover can be seen.
    std::size_t From() const { return first == kNone ? 0 : first; }
  };

  explicit CoverCopy(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~CoverCopy();
  CoverCopy(const CoverCopy&) = delete;
  CoverCopy& operator=(const CoverCopy&) = delete;

  // The cover of a frame drawn whole that neither keeps a copy nor looks at one: where it starts to draw.
  static Use Plain(const DrawList& list);
  // Called once for each frame that changed, in a window of that size and generation (WindowState), with its damage
  // found. A copy kept in another generation is not used.
  Use Look(const DrawList& list, glm::ivec2 window, const Damage& damage, std::uint64_t generation);
  // With the cover just drawn, alone, over the whole window: keeps what the window shows as its copy.
  void Keep(const Use& use, glm::ivec2 window, std::uint64_t generation);
  // With what lies below the cover's end just drawn over the whole of a changed area, in points of the screen from the
  // top left: reads the window pixels that it sets into the copy; false when they could not be read.
  bool Mend(const SDL_Rect& area, const ScreenFit& fit);
  // After each changed area of the frame was mended, `read` when every one of them was: the copy shows this frame's
  // cover.
  void Mended(const Use& use, bool read, std::uint64_t generation);
  // Puts the copy on the window inside the clip that is set, over that part of the screen, in points from the top
  // left.
  void Show(const SDL_Rect& area, const ScreenFit& fit);
  // The device lost its textures: the copy is made anew when next kept.
  void DeviceLost();

 private:
  // What the copy shows: the key of a cover, as drawn in that generation of the window.
  struct Shows {
    std::uint64_t key = 0, generation = 0;
    // The key, for a window of that generation; 0, as of no cover, for one of another.
    std::uint64_t In(std::uint64_t now) const { return generation == now ? key : 0; }
  };

  SDL_Renderer* renderer_;
  StillAbove above_;
  SDL_Texture* copy_ = nullptr;
  glm::ivec2 copySize_{0};
  Shows shows_;  // Nothing, until a copy has been read back whole.
  // History of the draw list rather than of the window: the key of the last frame's cover, shown for `seenFrames_`
  // frames that changed on end, and whether it was a held veil and all below it.
  std::uint64_t seen_ = 0;
  int seenFrames_ = 0;
  bool seenHeld_ = false;
  std::vector<std::uint32_t> readBack_;  // Of one part, kept for the next.
};

}  // namespace engine
