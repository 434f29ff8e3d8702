#include "engine/draw/Showing.h"

#include <SDL.h>

#include "engine/draw/Camera.h"

namespace engine {
namespace {

constexpr auto kLayerFormat = SDL_PIXELFORMAT_ARGB8888;
// Each copy onto the window costs about as much as copying this many more pixels in one.
constexpr long long kPixelsOfACopy = 30000;

// Parts that lie close are shown as one, where that copies fewer pixels than the copies that it saves would cost. What
// lies between them is shown as it already is.
void JoinClose(std::vector<SDL_Rect>& parts) {
  const auto size = [](const SDL_Rect& rect) { return static_cast<long long>(rect.w) * rect.h; };
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t first = 0; first < parts.size() && !joined; ++first) {
      for (std::size_t second = first + 1; second < parts.size(); ++second) {
        SDL_Rect both{};
        SDL_UnionRect(&parts[first], &parts[second], &both);
        if (size(both) > size(parts[first]) + size(parts[second]) + kPixelsOfACopy) continue;
        parts[first] = both;
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(second));
        joined = true;
        break;
      }
    }
  }
}

}  // namespace

std::unique_ptr<Showing> Showing::For(SDL_Renderer* renderer) {
  if (auto front = FrontCopy::Find(renderer)) return std::make_unique<PartsShowing>(renderer, std::move(front));
  return std::make_unique<LayerShowing>(renderer);
}

PartsShowing::PartsShowing(SDL_Renderer* renderer, std::unique_ptr<FrontCopy> front)
    : Showing(renderer), front_(std::move(front)) {}

bool PartsShowing::Repeat() {
  whole_ = true;
  return holds_;  // It is still there.
}

bool PartsShowing::Present(glm::ivec2 window) {
  // A window that has just changed its size swaps once: the device's buffers take the new size only then, and a copy
  // of the new size would reach past the old ones. The display may also have resized the window while the frame was
  // drawn, before its notice came; the device would then turn a part's rows over by the new height, and a part of the
  // old size would reach outside its picture, which the display refuses with an error that ends the program. Either
  // way the frame is swapped in whole, and the back buffer then holds nothing certain, so the next is drawn whole.
  if (std::exchange(presented_, window) != window || !front_->Holds(window.x, window.y)) {
    holds_ = whole_ = false;
    parts_.clear();
    SDL_RenderPresent(renderer_);
    return false;
  }
  // With no part recorded, the picture was drawn by other means than a frame's composing.
  if (std::exchange(whole_, false) || parts_.empty()) {
    front_->Show({0, 0, window.x, window.y}, window.y);
  } else {
    JoinClose(parts_);
    for (const SDL_Rect& part : parts_) front_->Show(part, window.y);
  }
  parts_.clear();
  return true;
}

LayerShowing::~LayerShowing() {
  if (layer_) SDL_DestroyTexture(layer_);
}

void LayerShowing::Resize(glm::ivec2 window) {
  holds_ = false;
  size_ = window;
  if (layer_) SDL_DestroyTexture(std::exchange(layer_, nullptr));
  layer_ = SDL_CreateTexture(renderer_, kLayerFormat, SDL_TEXTUREACCESS_STATIC, window.x, window.y);
  if (!layer_) return;
  SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(layer_, SDL_ScaleModeNearest);
}

void LayerShowing::Resume() {
  // Pixel for pixel, the margins of a window of another shape included.
  SDL_RenderSetLogicalSize(renderer_, 0, 0);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
  SDL_RenderSetLogicalSize(renderer_, Screen::Width(), Screen::Height());
}

// The kept picture is taken again only once little changes.
void LayerShowing::DrewWhole(bool little) { holds_ = layer_ && little && Keep({0, 0, size_.x, size_.y}); }

void LayerShowing::DrewPart(const SDL_Rect& pixels) {
  if (!Keep(pixels)) holds_ = false;
}

bool LayerShowing::Repeat() {
  if (!holds_) return false;
  Resume();
  return true;
}

bool LayerShowing::Present(glm::ivec2) {
  SDL_RenderPresent(renderer_);
  return true;
}

bool LayerShowing::Keep(const SDL_Rect& pixels) {
  if (pixels.w <= 0 || pixels.h <= 0) return true;
  readBack_.resize(static_cast<std::size_t>(pixels.w) * pixels.h);
  SDL_RenderSetLogicalSize(renderer_, 0, 0);  // Window pixels, for a moment.
  const bool read = SDL_RenderReadPixels(renderer_, &pixels, kLayerFormat, readBack_.data(), pixels.w * 4) == 0 &&
                    SDL_UpdateTexture(layer_, &pixels, readBack_.data(), pixels.w * 4) == 0;
  SDL_RenderSetLogicalSize(renderer_, Screen::Width(), Screen::Height());
  return read;
}

}  // namespace engine
