#include "engine/draw/CoverCopy.h"

#include <SDL.h>

#include "engine/core/Hash.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Texture.h"
#include "engine/draw/WindowPixels.h"

namespace engine {
namespace {

// Of the window, read back into the copy at once when it is kept.
constexpr int kRowsReadAtOnce = 32;
// Frames that a cover stays as it is before a copy of it is kept: one that changes all the time is not worth copying.
constexpr int kSteadyCoverFrames = 30;

std::size_t FindCover(const DrawList& list) {
  const auto points = list.Points();
  const Vec2 screen = Screen::Size();
  std::size_t found = CoverCopy::kNone;
  for (const DrawList::Batch& batch : list.Batches()) {
    if (!batch.opaque || batch.clip.Size() != screen) continue;
    for (std::size_t first = batch.first; first + 4 <= batch.first + batch.count; first += 4) {
      const auto corners = points.subspan(first, 4);
      Vec2 low = corners[0].position, high = low;
      for (const DrawList::Point& corner : corners) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
      }
      // A rectangle with its corners in turn, so that its two triangles fill it.
      bool upright = true;
      for (std::size_t corner = 0; corner < 4; ++corner) {
        const Vec2 at = corners[corner].position, next = corners[(corner + 1) % 4].position;
        upright &= (at.x == low.x || at.x == high.x) && (at.y == low.y || at.y == high.y) &&
                   ((at.x == next.x) != (at.y == next.y));
      }
      if (upright && low.x <= 0 && low.y <= 0 && high.x >= screen.x && high.y >= screen.y) found = first;
    }
  }
  return found;
}

// Names what a quad makes of the screen's pixels in a window of that size; never 0.
std::uint64_t CoverKey(const DrawList& list, std::size_t first, glm::ivec2 window) {
  const auto batch = std::ranges::find_if(list.Batches(), [first](const DrawList::Batch& batch) {
    return first >= batch.first && first < batch.first + batch.count;
  });
  std::uint64_t hash = MixHash(0x510e527fade682d1, reinterpret_cast<std::uintptr_t>(batch->texture));
  hash = MixHash(hash, batch->texture ? batch->texture->Version() : 0);
  hash = MixHash(hash, static_cast<std::uint64_t>(window.x) << 32 | static_cast<std::uint32_t>(window.y));
  hash = MixHash(hash, HashBits(list.windowScale));
  for (const DrawList::Point& point : list.Points().subspan(first, 4)) {
    for (const float value : {point.position.x, point.position.y, point.uv.x, point.uv.y})
      hash = MixHash(hash, HashBits(value));
    hash = MixHash(hash, std::bit_cast<std::uint32_t>(point.color));
  }
  return hash == 0 ? 1 : hash;
}

// Names what the points below the held veil's end make of the screen's pixels; never 0.
std::uint64_t HeldKey(const DrawList& list, const DrawList::Still& still, glm::ivec2 window) {
  std::uint64_t hash = MixHash(0x9b05688c2b3e6c1f, still.generation);
  hash = MixHash(hash, static_cast<std::uint64_t>(window.x) << 32 | static_cast<std::uint32_t>(window.y));
  hash = MixHash(hash, HashBits(list.windowScale));
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.first >= still.end) break;
    hash = MixHash(MixHash(hash, reinterpret_cast<std::uintptr_t>(batch.texture)),
                   batch.texture ? batch.texture->Version() : 0);
  }
  return hash == 0 ? 1 : hash;
}

}  // namespace

CoverCopy::~CoverCopy() {
  if (copy_) SDL_DestroyTexture(copy_);
}

void CoverCopy::DeviceLost() {
  if (copy_) SDL_DestroyTexture(std::exchange(copy_, nullptr));
}

CoverCopy::Use CoverCopy::Plain(const DrawList& list) {
  Use use;
  use.first = FindCover(list);
  use.end = use.first == kNone ? kNone : use.first + 4;
  return use;
}

CoverCopy::Use CoverCopy::Look(const DrawList& list, glm::ivec2 window, const Damage& damage,
                               std::uint64_t generation) {
  const std::uint64_t kept = shows_.In(generation);
  Use use = Plain(list);
  use.key = use.first == kNone ? 0 : CoverKey(list, use.first, window);
  bool held = false, moved = false;
  if (const auto& still = list.HeldStill(); still && (use.first == kNone || use.first < still->end)) {
    const StillAbove::Part part = above_.Look(*still, seenHeld_, HeldKey(list, *still, window), damage);
    use.end = part.end;
    use.key = part.key;
    held = true;
    moved = part.moved;
  }
  // Under a veil, an unchanged tile shows the same below it as the last frame did: the copy of that one is mended,
  // unless it ends elsewhere over the veil now.
  use.mend = held && !moved && seenHeld_ && kept != 0 && seen_ == kept && use.key != kept;
  seenFrames_ = use.key != 0 && std::exchange(seen_, use.key) == use.key ? seenFrames_ + 1 : 0;
  seenHeld_ = held;
  use.fromCopy = use.key != 0 && use.key == kept;
  use.keep = !use.mend && use.key != 0 && use.key != kept && seenFrames_ >= kSteadyCoverFrames;
  return use;
}

void CoverCopy::Keep(const Use& use, glm::ivec2 window, std::uint64_t generation) {
  if (copy_ && copySize_ != window) SDL_DestroyTexture(std::exchange(copy_, nullptr));
  if (!copy_) {
    copy_ = SDL_CreateTexture(renderer_, WindowPixels::kFormat, SDL_TEXTUREACCESS_STATIC, window.x, window.y);
    copySize_ = window;
    if (copy_) {
      SDL_SetTextureBlendMode(copy_, SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(copy_, SDL_ScaleModeNearest);
    }
  }
  // Read back a band of rows at a time, through the buffer that mending uses: the device takes another buffer as large
  // as each read to turn its rows over, and two as large as the window, held at once beside the copy itself, set the
  // lobby's peak of memory.
  const WindowPixels pixels(renderer_);
  bool read = copy_ != nullptr;
  for (int top = 0; read && top < window.y; top += kRowsReadAtOnce)
    read = pixels.CopyInto(copy_, {0, top, window.x, std::min(kRowsReadAtOnce, window.y - top)}, readBack_);
  // Where a read failed, the copy shows no cover that can be named.
  shows_ = read ? Shows{use.key, generation} : Shows{};
}

bool CoverCopy::Mend(const SDL_Rect& area, const ScreenFit& fit) {
  const SDL_Rect pixels = fit.CentresIn(area);
  if (pixels.w <= 0 || pixels.h <= 0) return true;
  return copy_ && WindowPixels(renderer_).CopyInto(copy_, pixels, readBack_);
}

void CoverCopy::Mended(const Use& use, bool read, std::uint64_t generation) {
  shows_ = copy_ && read ? Shows{use.key, generation} : Shows{};
}

void CoverCopy::Show(const SDL_Rect& area, const ScreenFit& fit) {
  // A part a little larger than the area, which the clip cuts, each pixel from the same pixel of the copy. The corners
  // lie a hundredth of a pixel past whole pixels, so that neither rounding nor truncating them moves the part; and the
  // part starts no further left or up than the screen, for a device that truncates a corner before the screen's
  // towards the screen (as SDL's software renderer does, to zero) would move the part a pixel into it.
  SDL_Rect part = fit.PixelsOf(area);
  const glm::ivec2 cut = glm::max(fit.Offset() - glm::ivec2(part.x, part.y), 0);
  part = {part.x + cut.x, part.y + cut.y, part.w - cut.x, part.h - cut.y};
  if (part.w <= 0 || part.h <= 0) return;
  const Vec2 offset(fit.Offset());
  const float scale = fit.Scale();
  constexpr float kPast = 0.01f;
  const SDL_FRect shown{(static_cast<float>(part.x) - offset.x + kPast) / scale,
                        (static_cast<float>(part.y) - offset.y + kPast) / scale,
                        (static_cast<float>(part.w) + kPast) / scale, (static_cast<float>(part.h) + kPast) / scale};
  SDL_RenderCopyF(renderer_, copy_, &part, &shown);
}

}  // namespace engine
