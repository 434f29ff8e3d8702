#include "engine/draw/Showing.h"

#include <SDL.h>

#include "engine/draw/WindowPixels.h"

namespace engine {
namespace {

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

std::unique_ptr<Showing> Showing::For(SDL_Renderer* renderer, bool swapWhole) {
  if (auto front = swapWhole ? nullptr : FrontCopy::Find(renderer))
    return std::make_unique<PartsShowing>(renderer, std::move(front));
  return std::make_unique<LayerShowing>(renderer);
}

PartsShowing::PartsShowing(SDL_Renderer* renderer, std::unique_ptr<FrontCopy> front)
    : Showing(renderer), front_(std::move(front)) {}

void PartsShowing::DrewWhole(bool, std::uint64_t generation) {
  kept_ = generation;
  parts_.clear();
}

bool PartsShowing::Repeat(std::uint64_t generation) {
  parts_.clear();
  return Holds(generation);  // It is still there.
}

bool PartsShowing::Present(glm::ivec2 window) {
  // A window that has just changed its size swaps once: the device's buffers take the new size only then, and a copy
  // of the new size would reach past the old ones. The display may also have resized the window while the frame was
  // drawn, before its notice came; the device would then turn a part's rows over by the new height, and a part of the
  // old size would reach outside its picture, which the display refuses with an error that ends the program. Either
  // way the frame is swapped in whole, and the back buffer then holds nothing certain, so the next is drawn whole.
  if (FirstSwapAt(window) || !front_->Holds(window.x, window.y)) {
    parts_.clear();
    SDL_RenderPresent(renderer_);
    return false;
  }
  // With no part recorded, the frame was drawn whole, or by other means than a frame's composing.
  if (parts_.empty()) {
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
  size_ = window;
  if (layer_) SDL_DestroyTexture(std::exchange(layer_, nullptr));
  layer_ = SDL_CreateTexture(renderer_, WindowPixels::kFormat, SDL_TEXTUREACCESS_STATIC, window.x, window.y);
  if (!layer_) return;
  SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(layer_, SDL_ScaleModeNearest);
}

void LayerShowing::Resume() {
  // Pixel for pixel, the margins of a window of another shape included.
  const WindowPixels pixels(renderer_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
}

// The kept picture is taken again only once little changes.
void LayerShowing::DrewWhole(bool little, std::uint64_t generation) {
  kept_ = layer_ && little && Keep({0, 0, size_.x, size_.y}) ? generation : 0;
}

void LayerShowing::DrewPart(const SDL_Rect& pixels) {
  if (!Keep(pixels)) kept_ = 0;
}

bool LayerShowing::Repeat(std::uint64_t generation) {
  if (!Holds(generation)) return false;
  Resume();
  return true;
}

bool LayerShowing::Present(glm::ivec2 window) {
  const bool first = FirstSwapAt(window);
  SDL_RenderPresent(renderer_);
  return !first;
}

bool LayerShowing::Keep(const SDL_Rect& pixels) { return WindowPixels(renderer_).CopyInto(layer_, pixels, readBack_); }

}  // namespace engine
