#include "engine/draw/WindowState.h"

#include <utility>

namespace engine {

bool WindowState::Follow(glm::ivec2 window, float scale, const Sprite* backdrop, bool margins) {
  const bool resized = std::exchange(window_, window) != window;
  if (resized) Forget(Reason::Resized);
  if (std::exchange(scale_, scale) != scale) Forget(Reason::NewFit);
  // No area of the screen reaches the margins: a new backdrop has them drawn anew with all the rest.
  if (std::exchange(backdrop_, backdrop) != backdrop && margins) Forget(Reason::NewBackdrop);
  return resized;
}

void WindowState::Forget(Reason reason) {
  ++generation_;
  why_ = reason;
}

}  // namespace engine
