#include "engine/draw/ScreenFit.h"

#include "engine/draw/Camera.h"

namespace engine {

// As the device fits the screen in: where the shapes agree it fills the window; elsewhere it takes the window's whole
// width or height, the other side cut down to whole pixels and centred.
ScreenFit::ScreenFit(glm::ivec2 window, float scale) : window_(window), scale_(scale) {
  const float wanted = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  const float real = static_cast<float>(window.x) / static_cast<float>(std::max(window.y, 1));
  if (std::abs(wanted - real) < 0.0001f) return;
  const float fitted = std::min(static_cast<float>(window.x) / static_cast<float>(Screen::Width()),
                                static_cast<float>(window.y) / static_cast<float>(Screen::Height()));
  marginCount_ = 2;
  if (wanted > real) {
    const int shown = static_cast<int>(std::floor(static_cast<float>(Screen::Height()) * fitted));
    const int top = (window.y - shown) / 2;
    margins_ = {{{0, 0, window.x, top}, {0, top + shown, window.x, window.y - top - shown}}};
    offset_ = {0, top};
  } else {
    const int shown = static_cast<int>(std::floor(static_cast<float>(Screen::Width()) * fitted));
    const int left = (window.x - shown) / 2;
    margins_ = {{{0, 0, left, window.y}, {left + shown, 0, window.x - left - shown, window.y}}};
    offset_ = {left, 0};
  }
}

SDL_Rect ScreenFit::PixelsOf(const SDL_Rect& area) const {
  const Vec2 offset(offset_);
  const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(offset + Vec2(area.x, area.y) * scale_)) - 2, 0);
  const glm::ivec2 high =
      glm::min(glm::ivec2(glm::ceil(offset + Vec2(area.x + area.w, area.y + area.h) * scale_)) + 2, window_);
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

SDL_Rect ScreenFit::CentresIn(const SDL_Rect& area) const {
  // A pixel's centre lies half a pixel past its top left corner.
  const Vec2 offset = Vec2(offset_) - 0.5f;
  const glm::ivec2 low = glm::max(glm::ivec2(glm::ceil(offset + Vec2(area.x, area.y) * scale_)), 0);
  const glm::ivec2 high =
      glm::min(glm::ivec2(glm::ceil(offset + Vec2(area.x + area.w, area.y + area.h) * scale_)), window_);
  return {low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0)};
}

}  // namespace engine
