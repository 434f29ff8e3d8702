/*
 * Reads drawn pixels back with the renderer's logical size switched off, which the constructor
 * saves and the destructor restores, so that CopyInto and Read take rectangles in window pixels.
 */
#include "engine/draw/WindowPixels.h"

#include <SDL.h>

namespace engine {

WindowPixels::WindowPixels(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RenderGetLogicalSize(renderer_, &width_, &height_);
  // Zero by zero turns the logical size off, so the old one must be fetched first.
  SDL_RenderSetLogicalSize(renderer_, 0, 0);
}

WindowPixels::~WindowPixels() { SDL_RenderSetLogicalSize(renderer_, width_, height_); }

bool WindowPixels::CopyInto(SDL_Texture* texture, const SDL_Rect& pixels, std::vector<std::uint32_t>& buffer) const {
  if (pixels.w <= 0 || pixels.h <= 0) return true;
  buffer.resize(static_cast<std::size_t>(pixels.w) * pixels.h);
  copied_ += buffer.size();
  // Rows are packed without gaps: 10 pixels of 4 bytes make a pitch of 40.
  return Read(&pixels, kFormat, buffer.data(), pixels.w * 4) &&
         SDL_UpdateTexture(texture, &pixels, buffer.data(), pixels.w * 4) == 0;
}

bool WindowPixels::Read(const SDL_Rect* pixels, std::uint32_t format, void* into, int pitch) const {
  return SDL_RenderReadPixels(renderer_, pixels, format, into, pitch) == 0;
}

}  // namespace engine
