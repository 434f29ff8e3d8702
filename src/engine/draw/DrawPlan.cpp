#include "engine/draw/DrawPlan.h"

#include "engine/draw/Camera.h"

namespace engine {

SDL_Rect DrawPlan::ClipOf(const DrawList::Batch& batch) {
  const glm::ivec2 low(glm::round(batch.clip.Min())), high(glm::round(batch.clip.Max()));
  return {low.x, Screen::Height() - high.y, high.x - low.x, high.y - low.y};
}

bool DrawPlan::ClipsNothing(const DrawList::Batch& batch) { return batch.clip.Size() == Screen::Size(); }

std::size_t DrawPlan::Make(const DrawList& list, std::span<const SDL_Rect> areas, std::size_t from) {
  Measure(list);
  draws_.clear();
  starts_.clear();
  // A pixel that the device's clip takes in lies less than half a window pixel outside the area.
  const float slack = std::max(1.0f, 0.5f / std::max(list.windowScale, 0.01f));
  const auto batches = list.Batches();
  for (const SDL_Rect& area : areas) {
    starts_.push_back(draws_.size());
    const auto reaches = [&](const Bounds& bounds) {
      return bounds.high.x + slack >= static_cast<float>(area.x) &&
             bounds.low.x - slack <= static_cast<float>(area.x + area.w) &&
             bounds.high.y + slack >= static_cast<float>(area.y) &&
             bounds.low.y - slack <= static_cast<float>(area.y + area.h);
    };
    for (std::size_t place = 0; place < batches.size(); ++place) {
      const DrawList::Batch& batch = batches[place];
      const std::size_t begin = std::max(batch.first, from), end = batch.first + batch.count;
      // None of a batch's quads reaches into an area that the batch as a whole stays clear of.
      if (begin >= end || !reaches(batchBounds_[place])) continue;
      // Runs of quads that reach into the area, in their order; the others cannot change its pixels.
      std::size_t run = begin;
      for (std::size_t quad = begin; quad + 4 <= end; quad += 4) {
        if (reaches(quadBounds_[quad / 4])) continue;
        if (quad > run) Add(batch, run, quad - run, area);
        run = quad + 4;
      }
      if (end > run) Add(batch, run, end - run, area);
    }
  }
  starts_.push_back(draws_.size());
  return draws_.size();
}

std::span<const DrawPlan::Draw> DrawPlan::DrawsOf(std::size_t area) const {
  return std::span(draws_).subspan(starts_[area], starts_[area + 1] - starts_[area]);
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
  batchBounds_.resize(list.Batches().size());
  for (std::size_t place = 0; place < batchBounds_.size(); ++place) {
    const DrawList::Batch& batch = list.Batches()[place];
    Bounds& all = batchBounds_[place];
    all = {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (std::size_t first = batch.first; first + 4 <= batch.first + batch.count; first += 4) {
      Bounds& quad = quadBounds_[first / 4];
      quad.low = quad.high = points[first].position;
      for (std::size_t corner = first + 1; corner < first + 4; ++corner) {
        quad.low = glm::min(quad.low, points[corner].position);
        quad.high = glm::max(quad.high, points[corner].position);
      }
      all.low = glm::min(all.low, quad.low);
      all.high = glm::max(all.high, quad.high);
    }
  }
}

}  // namespace engine
