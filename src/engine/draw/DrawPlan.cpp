#include "engine/draw/DrawPlan.h"

#include <SDL_render.h>

#include "engine/draw/Camera.h"
#include "engine/draw/Texture.h"

namespace engine {
namespace {

// Whether a quad of a picture with that many texels has its corners on an upright rectangle, and covers another number
// of window pixels than of texels across or down. One shown texel for pixel is copied as it is, wherever it is cut.
bool ShownScaled(std::span<const DrawList::Point> corners, Vec2 low, Vec2 high, glm::ivec2 texels, float scale) {
  if (texels.x <= 0 || texels.y <= 0) return false;
  Vec2 first = corners[0].uv, last = corners[0].uv;
  for (const DrawList::Point& corner : corners) {
    const Vec2 at = corner.position;
    if ((at.x != low.x && at.x != high.x) || (at.y != low.y && at.y != high.y)) return false;
    first = glm::min(first, corner.uv);
    last = glm::max(last, corner.uv);
  }
  const Vec2 pixels = (high - low) * scale, shown = (last - first) * Vec2(texels);
  constexpr float kSame = 0.01f;
  return std::abs(pixels.x - shown.x) > kSame || std::abs(pixels.y - shown.y) > kSame;
}

}  // namespace

SDL_Rect DrawPlan::ClipOf(const DrawList::Batch& batch) {
  const glm::ivec2 low(glm::round(batch.clip.Min())), high(glm::round(batch.clip.Max()));
  return {low.x, Screen::Height() - high.y, high.x - low.x, high.y - low.y};
}

bool DrawPlan::ClipsNothing(const DrawList::Batch& batch) { return batch.clip.Size() == Screen::Size(); }

std::size_t DrawPlan::Make(const DrawList& list, std::span<Part> parts) {
  Measure(list);
  draws_.clear();
  starts_.clear();
  for (Part& part : parts) {
    SDL_Rect& area = part.planned;
    area = part.reach;
    const std::size_t first = part.from;
    starts_.push_back(draws_.size());
    // A picture taken in may reach others that the area did not: it grows until it cuts none.
    for (SDL_Rect needed = Pick(list, area, first); !SDL_RectEquals(&needed, &area); needed = Pick(list, area, first)) {
      area = needed;
      draws_.erase(draws_.begin() + static_cast<std::ptrdiff_t>(starts_.back()), draws_.end());
    }
  }
  starts_.push_back(draws_.size());
  return draws_.size();
}

SDL_Rect DrawPlan::Pick(const DrawList& list, const SDL_Rect& area, std::size_t from) {
  const float scale = std::max(list.windowScale, 0.01f);
  // A pixel that the device's clip takes in lies less than half a window pixel outside the area.
  const float slack = std::max(1.0f, 0.5f / scale);
  // Around a picture kept whole, three window pixels on each side: the device rounds its corners, and the clip's, to
  // whole pixels.
  const float around = std::ceil(3.0f / scale);
  const auto reaches = [&](const Bounds& bounds) {
    return bounds.high.x + slack >= static_cast<float>(area.x) &&
           bounds.low.x - slack <= static_cast<float>(area.x + area.w) &&
           bounds.high.y + slack >= static_cast<float>(area.y) &&
           bounds.low.y - slack <= static_cast<float>(area.y + area.h);
  };
  Vec2 low(static_cast<float>(area.x), static_cast<float>(area.y)),
      high(static_cast<float>(area.x + area.w), static_cast<float>(area.y + area.h));
  const auto batches = list.Batches();
  for (std::size_t place = 0; place < batches.size(); ++place) {
    const DrawList::Batch& batch = batches[place];
    const std::size_t begin = std::max(batch.first, from), end = batch.first + batch.count;
    // None of a batch's quads reaches into an area that the batch as a whole stays clear of.
    if (begin >= end || !reaches(batchBounds_[place])) continue;
    // Runs of quads that reach into the area, in their order; the others cannot change its pixels.
    std::size_t run = begin;
    for (std::size_t quad = begin; quad + 4 <= end; quad += 4) {
      const Bounds& bounds = quadBounds_[quad / 4];
      if (reaches(bounds)) {
        if (keepScaledWhole_ && scaledPicture_[quad / 4]) {
          low = glm::min(low, glm::floor(bounds.low) - around);
          high = glm::max(high, glm::ceil(bounds.high) + around);
        }
        continue;
      }
      if (quad > run) Add(batch, run, quad - run, area);
      run = quad + 4;
    }
    if (end > run) Add(batch, run, end - run, area);
  }
  // Past the screen by as much as it is large, the device cuts a picture where it would cut it in a frame drawn whole.
  const Vec2 screen = Screen::Size();
  const glm::ivec2 first(glm::max(low, -screen)), last(glm::min(high, screen * 2.0f));
  return {first.x, first.y, last.x - first.x, last.y - first.y};
}

std::span<const DrawPlan::Draw> DrawPlan::DrawsOf(std::size_t area) const {
  return std::span(draws_).subspan(starts_[area], starts_[area + 1] - starts_[area]);
}

std::size_t DrawPlan::PictureChanges(std::size_t area) const {
  const std::span<const Draw> draws = DrawsOf(area);
  std::size_t changes = 0;
  for (std::size_t draw = 0; draw < draws.size(); ++draw)
    changes += draw == 0 || draws[draw].batch->texture != draws[draw - 1].batch->texture;
  return changes;
}

void DrawPlan::Add(const DrawList::Batch& batch, std::size_t first, std::size_t count, const SDL_Rect& area) {
  SDL_Rect clip = area;
  if (!ClipsNothing(batch)) {
    const SDL_Rect own = ClipOf(batch);
    if (SDL_IntersectRect(&own, &area, &clip) == SDL_FALSE) return;
  }
  draws_.push_back({&batch, first, count, clip});
}

void DrawPlan::Measure(const DrawList& list) {
  const auto points = list.Points();
  quadBounds_.resize(points.size() / 4);
  scaledPicture_.assign(keepScaledWhole_ ? points.size() / 4 : 0, false);
  batchBounds_.resize(list.Batches().size());
  for (std::size_t place = 0; place < batchBounds_.size(); ++place) {
    const DrawList::Batch& batch = list.Batches()[place];
    Bounds& all = batchBounds_[place];
    glm::ivec2 texels{0};
    if (!scaledPicture_.empty() && batch.texture && batch.texture->Native()) {
      SDL_QueryTexture(batch.texture->Native(), nullptr, nullptr, &texels.x, &texels.y);
    }
    all = {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (std::size_t first = batch.first; first + 4 <= batch.first + batch.count; first += 4) {
      Bounds& quad = quadBounds_[first / 4];
      quad.low = quad.high = points[first].position;
      for (std::size_t corner = first + 1; corner < first + 4; ++corner) {
        quad.low = glm::min(quad.low, points[corner].position);
        quad.high = glm::max(quad.high, points[corner].position);
      }
      if (!scaledPicture_.empty())
        scaledPicture_[first / 4] =
            ShownScaled(points.subspan(first, 4), quad.low, quad.high, texels, list.windowScale);
      all.low = glm::min(all.low, quad.low);
      all.high = glm::max(all.high, quad.high);
    }
  }
}

}  // namespace engine
