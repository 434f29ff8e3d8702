#pragma once

#include <memory>

struct SDL_Rect;
struct SDL_Renderer;

namespace engine {

// Shows parts of what has been drawn by copying them onto the window, instead of swapping the whole picture in: what
// has been drawn stays as it is, so the next frame need only draw over what changes. Only an OpenGL device on X11 that
// can copy a part of its back buffer has one.
class FrontCopy {
 public:
  // Null when the renderer's device cannot.
  static std::unique_ptr<FrontCopy> Find(SDL_Renderer* renderer);
  ~FrontCopy();
  FrontCopy(const FrontCopy&) = delete;
  FrontCopy& operator=(const FrontCopy&) = delete;

  // Whether the window on the display is still that many pixels wide and high.
  bool Holds(int width, int height) const;

  // Shows that part, in window pixels from the top left, of a window that many pixels high.
  void Show(const SDL_Rect& pixels, int windowHeight);

  struct Device;

 private:
  FrontCopy(SDL_Renderer* renderer, const Device& device);

  SDL_Renderer* renderer_;
  const Device& device_;
};

}  // namespace engine
