#pragma once

#include <memory>
#include <vector>

#include "engine/draw/CoverCopy.h"
#include "engine/draw/Damage.h"
#include "engine/draw/DeviceDraw.h"
#include "engine/draw/DrawPlan.h"
#include "engine/draw/Showing.h"
#include "engine/draw/WindowState.h"

struct SDL_Renderer;

namespace engine {

// Takes each frame's draw list to the window. It finds the areas that changed since the last frame (Damage), plans
// which quads each of them draws again (DrawPlan), and draws only those over the kept picture when that is worth it,
// starting them from the kept copy of the cover where there is one (CoverCopy), or mending that copy in those areas
// where what it shows changed there alone, or else draws everything (DeviceDraw).
// Then it shows the result in the way that the device allows (Showing).
class Presenter {
 public:
  explicit Presenter(SDL_Renderer* renderer);

  // Draws what changed in the list since the last frame; false when nothing did, and nothing was drawn.
  bool Compose(const DrawList& list);
  // Puts the last picture on the back buffer again, for a frame that changed nothing but is shown all the same.
  void Repeat(const DrawList& list);
  void Present();

  using Reason = WindowState::Reason;
  // The window's pixels, the back buffer's or the device's may no longer be what was drawn, for that reason: every
  // cache of them is of a past generation, and the next frame is drawn and shown whole, whether or not anything in it
  // changed. The one way in which anything is forgotten.
  void Forget(Reason reason);

  // Why a frame that changed was drawn whole, or that it was drawn in parts, in the order in which they are asked.
  enum class Whole {
    No,             // Its changed parts alone were drawn, over the kept picture.
    Asked,          // By the setting screen.drawWhole.
    NotHeld,        // No picture of this generation of the window is kept to draw over.
    KeepingCover,   // The copy of the cover is due, which is taken from a frame drawn whole.
    ManyPixels,     // Its parts reach more than half of the screen.
    ManyDraws,      // Its parts need more draws than a device holds well until the frame is shown.
    ManyPictures,   // Its parts that draw without a copy take another picture too often.
    GrownPastHalf,  // Its parts reach more than half of the screen once grown to take in whole the pictures they cut.
  };

  // How the last frame that changed was drawn, to see where a frame's work goes.
  struct Drawn {
    bool whole = false;           // All of it, rather than its changed areas.
    Whole why = Whole::No;        // Why, or that it was not.
    bool copiedOnto = false;      // Shown by copying parts of the back buffer onto the window, rather than swapped in.
    bool fromCopy = false;        // The areas started from the kept copy of the cover.
    bool mended = false;          // The areas mended that copy.
    std::size_t areas = 0;        // Changed.
    std::size_t areasMended = 0;  // Of those, the ones that drew the veil and what lies below it again to mend it.
  };
  const Drawn& LastDrawn() const { return drawn_; }
  // How many times a frame was drawn whole, those drawn again to be shown again included.
  std::uint64_t WholeDraws() const { return wholeDraws_; }

 private:
  glm::ivec2 WindowSize() const;
  // Shows the frames as the setting screen.swapWhole asks, in a window of that size.
  void FollowShowing(glm::ivec2 window);
  // The steps of a frame that changed: its parts, each with what it starts from; whether it is drawn whole, and why;
  // and the drawing.
  void FindParts(std::span<const Damage::Area> areas, const CoverCopy::Use& cover, float scale);
  // Whether the parts reach at most half of the screen, as they stand or as the plan grew them.
  bool FewPixels(bool planned) const;
  Whole WhyWhole(const DrawList& list, const CoverCopy::Use& cover, bool little);
  void DrawWhole(const DrawList& list, const ScreenFit& fit, const CoverCopy::Use& cover, bool keepPicture);
  void DrawParts(const DrawList& list, const ScreenFit& fit, const CoverCopy::Use& cover);
  // With the setting screen.showRedrawn, tints the parts that the frame drew.
  void TintRedrawn(std::span<const Damage::Area> areas);

  SDL_Renderer* renderer_;
  WindowState state_;
  Damage damage_;
  DrawPlan plan_;
  DeviceDraw draw_;
  CoverCopy cover_;
  std::unique_ptr<Showing> showing_;
  bool swapsWhole_ = false;  // What showing_ was chosen for, by the setting screen.swapWhole.
  std::vector<DrawPlan::Part> parts_;
  const DrawList* shown_ = nullptr;  // The list of the last frame composed.
  Drawn drawn_;
  std::uint64_t wholeDraws_ = 0;
  int tints_ = 0;
};

}  // namespace engine
