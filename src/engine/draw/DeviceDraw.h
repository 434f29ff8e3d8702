#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/DrawPlan.h"
#include "engine/draw/ScreenFit.h"

struct SDL_Renderer;

namespace engine {

// Puts a frame's quads on the device: all of them, or those that a plan has for one changed area; and the window's
// margins, which no area of the screen reaches.
class DeviceDraw {
 public:
  explicit DeviceDraw(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Black all over, and the frame's backdrop, dimmed, in the margins of a window of another shape than the screen's.
  void Clear(const DrawList& list, const ScreenFit& fit);
  // The quads from the point `from` to the point `to`, each batch within its own clip.
  void Quads(const DrawList& list, std::size_t from = 0, std::size_t to = SIZE_MAX);
  // What the plan has for the area at that place, of the points from `from` to `to`.
  void Planned(const DrawList& list, const DrawPlan& plan, std::size_t area, std::size_t from = 0,
               std::size_t to = SIZE_MAX);

 private:
  void Margins(const DrawList& list, const ScreenFit& fit);
  // Without a clip, the whole window.
  void Submit(const DrawList& list, const DrawList::Batch& batch, std::size_t first, std::size_t count,
              const SDL_Rect* clip);

  SDL_Renderer* renderer_;
  std::vector<int> indices_;
};

}  // namespace engine
