#pragma once

#include <SDL_rect.h>

#include <array>
#include <span>

#include "engine/core/Math.h"

namespace engine {

// Where the logical screen lies in a window of some size, as the device fits it in: as large as it fits, centred, with
// a band on each side where the window's shape differs from the screen's. The one place that works out where a point of
// the screen lands in the window's pixels.
class ScreenFit {
 public:
  // A window of that many pixels, which shows a point of the screen as `scale` pixels.
  ScreenFit(glm::ivec2 window, float scale);

  glm::ivec2 Window() const { return window_; }
  float Scale() const { return scale_; }
  // The window pixel where the screen starts, from the top left.
  glm::ivec2 Offset() const { return offset_; }
  // The bands beside the screen, in window pixels: none, or two.
  std::span<const SDL_Rect> Margins() const { return std::span(margins_).first(marginCount_); }

  // The window pixels that a part of the screen, in points from the top left, may change: those that it reaches into,
  // and two more on each side for the device's rounding, within the window.
  SDL_Rect PixelsOf(const SDL_Rect& area) const;
  // The window pixels whose centres lie in a part of the screen, in points from the top left: those that the device
  // sets when it draws that part, and no others.
  SDL_Rect CentresIn(const SDL_Rect& area) const;

 private:
  glm::ivec2 window_;
  float scale_;
  glm::ivec2 offset_{0};
  // Kept in place, so that a frame that asks for them allocates nothing.
  std::array<SDL_Rect, 2> margins_{};
  std::size_t marginCount_ = 0;
};

}  // namespace engine
