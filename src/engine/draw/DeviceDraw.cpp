/*
 * Sends a frame's quads to SDL's renderer as indexed triangles and paints the window outside the
 * screen. Clear blackens the window and then fills the margins, so it has to come before the
 * quads, which it would wipe out. Quads walks the list's batches and Planned the draws of one
 * area; both cut these to a range of points and hand what remains to Submit, which sets clip and
 * blending anew on each call.
 */
#include "engine/draw/DeviceDraw.h"

#include <SDL.h>

#include "engine/draw/Camera.h"
#include "engine/draw/Texture.h"
#include "engine/draw/WindowPixels.h"

namespace engine {
namespace {

// Of the backdrop's brightness in a window's margins, out of 255: the screen stands out against it.
constexpr Uint8 kMarginShade = 170;

}  // namespace

void DeviceDraw::Clear(const DrawList& list, const ScreenFit& fit) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  Margins(list, fit);
}

void DeviceDraw::Quads(const DrawList& list, std::size_t from, std::size_t to) {
  for (const DrawList::Batch& batch : list.Batches()) {
    // With `from` at 12, a batch of 12 points starting at 8 gives 12 to 20: its last two quads.
    const std::size_t begin = std::max(batch.first, from), end = std::min(batch.first + batch.count, to);
    if (begin >= end) continue;
    const SDL_Rect clip = DrawPlan::ClipOf(batch);
    Submit(list, batch, begin, end - begin, DrawPlan::ClipsNothing(batch) ? nullptr : &clip);
  }
}

void DeviceDraw::Planned(const DrawList& list, const DrawPlan& plan, std::size_t area, std::size_t from,
                         std::size_t to) {
  // The draws point at batches inside the list, so the list must not have been refilled since the
  // plan was made.
  for (const DrawPlan::Draw& draw : plan.DrawsOf(area)) {
    const std::size_t begin = std::max(draw.first, from), end = std::min(draw.first + draw.count, to);
    if (begin < end) Submit(list, *draw.batch, begin, end - begin, &draw.clip);
  }
}

void DeviceDraw::Submit(const DrawList& list, const DrawList::Batch& batch, std::size_t first, std::size_t count,
                        const SDL_Rect* clip) {
  const int indexCount = static_cast<int>(count / 4 * 6);
  // The buffer only grows, since its start serves any smaller count: 8 points need 12 indices, 0 1
  // 2 0 2 3 and 4 5 6 4 6 7.
  for (int corner = static_cast<int>(indices_.size() / 6 * 4); std::ssize(indices_) < indexCount; corner += 4) {
    for (const int offset : {0, 1, 2, 0, 2, 3}) indices_.push_back(corner + offset);
  }
  SDL_RenderSetClipRect(renderer_, clip);
  const SDL_BlendMode blend = batch.opaque     ? SDL_BLENDMODE_NONE
                              : batch.additive ? SDL_BLENDMODE_ADD
                                               : SDL_BLENDMODE_BLEND;
  SDL_Texture* texture = batch.texture ? batch.texture->Native() : nullptr;
  if (texture) {
    SDL_SetTextureBlendMode(texture, blend);
  } else {
    // Without a texture, SDL blends geometry by the renderer's own draw mode.
    SDL_SetRenderDrawBlendMode(renderer_, blend);
  }
  // The pointers start at this point, so the indices count from 0 whatever `first` is.
  const DrawList::Point& corner = list.Points()[first];
  constexpr int kStride = sizeof corner;
  SDL_RenderGeometryRaw(renderer_, texture, &corner.position.x, kStride,
                        reinterpret_cast<const SDL_Color*>(corner.color.data()), kStride, &corner.uv.x, kStride,
                        static_cast<int>(count), indices_.data(), indexCount, sizeof(int));
}

// The backdrop covers the whole window, centred, each band showing its part; the screen's pixels are left alone.
void DeviceDraw::Margins(const DrawList& list, const ScreenFit& fit) {
  if (!list.backdrop || fit.Margins().empty()) return;
  const Sprite& picture = *list.backdrop;
  // The larger ratio leaves no gap: a 400 by 300 picture in a 2000 by 1000 window grows fivefold
  // to 2000 by 1500, with `low` at (0, -250).
  const Vec2 window(fit.Window()),
      size = picture.Size() * std::max(window.x / picture.Size().x, window.y / picture.Size().y);
  const Vec2 low = (window - size) / 2.0f, high = low + size;
  // The copy that the screen draws it from: the margins need no pages of their own.
  const TextureRegion& region = picture.Region(list.windowScale);
  const Vec2 top = region.uv.Min(), bottom = region.uv.Max();
  constexpr SDL_Color kDimmed{kMarginShade, kMarginShade, kMarginShade, 255};
  const std::array<SDL_Vertex, 4> corners{{{{low.x, low.y}, kDimmed, {top.x, top.y}},
                                           {{high.x, low.y}, kDimmed, {bottom.x, top.y}},
                                           {{high.x, high.y}, kDimmed, {bottom.x, bottom.y}},
                                           {{low.x, high.y}, kDimmed, {top.x, bottom.y}}}};
  constexpr std::array kTwoTriangles{0, 1, 2, 0, 2, 3};
  SDL_Texture* texture = region.texture->Native();
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  const WindowPixels pixels(renderer_);
  // Each margin draws the same whole quad and only the clip differs, so the bands line up as one
  // picture.
  for (const SDL_Rect& margin : fit.Margins()) {
    if (margin.w <= 0 || margin.h <= 0) continue;
    SDL_RenderSetClipRect(renderer_, &margin);
    SDL_RenderGeometry(renderer_, texture, corners.data(), corners.size(), kTwoTriangles.data(), kTwoTriangles.size());
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace engine
