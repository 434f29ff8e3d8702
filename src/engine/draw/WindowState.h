#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Sprite;

// What the window's pixels were drawn for: its size in pixels, how the screen is fitted into it, the backdrop in its
// margins, and the device. Each cache of what the window holds (the list compared last, the kept picture, the copy of
// the cover) is good for the generation in which it was made, and for no other: every reason why the window may hold
// other pixels than those drawn moves the generation on, through Forget, and a cache of another generation is not used.
class WindowState {
 public:
  enum class Reason {
    Exposed,       // The display may have lost the window's pixels: exposed, shown, restored, on another display.
    Resized,       // The window has another number of pixels.
    NewFit,        // The screen is shown at another scale.
    NewBackdrop,   // The margins beside the screen show another picture.
    Swapped,       // The device's buffers took a new size with a swap, which may show the frame out of place.
    TargetsReset,  // The device lost what it had drawn.
    DeviceReset,   // The device lost its textures too.
    DrawWhole,     // Every frame is drawn whole, by the setting screen.drawWhole.
    NewShowing,    // Frames are shown another way, by the setting screen.swapWhole.
  };

  // Follows the frame's window, fit and backdrop, and forgets when any of them changed; true when the size did.
  bool Follow(glm::ivec2 window, float scale, const Sprite* backdrop, bool margins);
  void Forget(Reason reason);

  // Never 0, which no cache of a picture holds.
  std::uint64_t Generation() const { return generation_; }
  // Why the last generation began.
  Reason Why() const { return why_; }
  glm::ivec2 Window() const { return window_; }

 private:
  glm::ivec2 window_{0};
  float scale_ = 0;
  const Sprite* backdrop_ = nullptr;
  std::uint64_t generation_ = 1;
  Reason why_ = Reason::Resized;
};

}  // namespace engine
