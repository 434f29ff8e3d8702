#pragma once

#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// While it lives, the device counts in the window's own pixels, from its top left, margins included, rather than in
// points of the screen fitted in; after, as before. The one place that leaves the screen's fit, and that reads back
// what was drawn.
class WindowPixels {
 public:
  // Of a texture that CopyInto fills.
  static constexpr std::uint32_t kFormat = SDL_PIXELFORMAT_ARGB8888;

  explicit WindowPixels(SDL_Renderer* renderer);
  ~WindowPixels();
  WindowPixels(const WindowPixels&) = delete;
  WindowPixels& operator=(const WindowPixels&) = delete;

  // Reads those window pixels as they were drawn into the same place of a texture of the window's size, through
  // `buffer`, which is kept for the next read; false when the device cannot.
  bool CopyInto(SDL_Texture* texture, const SDL_Rect& pixels, std::vector<std::uint32_t>& buffer) const;
  // How many window pixels CopyInto has read back in all, on every device: what keeping pictures costs.
  static std::uint64_t PixelsCopied() { return copied_; }
  // Reads those window pixels into memory, rows of `pitch` bytes in that format; false when the device cannot.
  bool Read(const SDL_Rect* pixels, std::uint32_t format, void* into, int pitch) const;

 private:
  static inline std::uint64_t copied_ = 0;

  SDL_Renderer* renderer_;
  int width_ = 0, height_ = 0;  // The logical size before.
};

}  // namespace engine
