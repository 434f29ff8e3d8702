#include "engine/draw/DrawList.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SceneWalk.h"
#include "engine/draw/Texture.h"

namespace engine {
namespace {

std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); }  // NOLINT

// Whether a quad of the state `next` joins the batch `last`, by the rule that DrawList::Add follows.
bool Joins(const DrawList::Batch& last, const DrawList::Batch& next) {
  return last.texture == next.texture && last.additive == next.additive && last.opaque == next.opaque &&
         last.clip == next.clip && last.uvScale == next.uvScale;
}

// A page that has grown since the batches were made moves their coordinates onto its new size.
void FollowPages(std::span<DrawList::Batch> batches, std::span<DrawList::Point> points) {
  for (DrawList::Batch& batch : batches) {
    if (!batch.texture || batch.texture->UvScale() == batch.uvScale) continue;
    const Vec2 ratio = batch.texture->UvScale() / batch.uvScale;
    for (DrawList::Point& point : points.subspan(batch.first, batch.count)) point.uv *= ratio;
    batch.uvScale = batch.texture->UvScale();
  }
}

}  // namespace

void DrawList::Fill() {
  points_.clear();
  batches_.clear();
  shown_.clear();
  ends_.clear();
  veil_.reset();
  ++frames_;
  movingBelow_ = false;
  backdrop = nullptr;
  for (const SceneWalk::Item& item : SceneWalk::Renderers()) {
    view_ = item.view;
    local_ = item.view * item.object->World();
    tint_ = item.tint;
    clip_ = item.clip;
    additive_ = item.renderer->additive;
    movingBelow_ = movingBelow_ || (item.movesUnderVeil && !veil_);
    const bool veiled = veil_.has_value();
    Errors::Guard([&] { item.renderer->Draw(*this); });
    if (veil_ && !veiled) veil_->end = points_.size();
    shown_.push_back({item.renderer, item.renderer->Look(), item.renderer->GetColor()});
    ends_.push_back(points_.size());
  }
  // A page that grew while the list was filled, for a picture first drawn in this frame, moves the coordinates of
  // those put in before onto its new size.
  FollowPages(batches_, points_);
  PutBackHeld();
}

void DrawList::HoldBelow() {
  if (tint_.a < 1 || veil_) return;
  veil_ = Veil{points_.size(), batches_.size(), shown_.size(), points_.size()};
  // The veil's quads start a batch of their own, so that the kept ones below can take their place.
  newBatch_ = true;
}

void DrawList::PutBackHeld() {
  still_.reset();
  if (!veil_ || movingBelow_) return;
  const auto shownBelow = std::span(shown_).first(veil_->shown);
  const auto batchesBelow = std::span(batches_).first(veil_->batches);
  const auto veil = std::span(points_).subspan(veil_->points, veil_->end - veil_->points);
  // Each picture that the kept quads draw from is still drawn from below, and so still there.
  const auto inUse = [&](const Batch& kept) {
    return std::ranges::any_of(batchesBelow, [&](const Batch& batch) { return batch.texture == kept.texture; });
  };
  const auto sameRenderer = [](const Shown& shown, const Shown& kept) { return shown.renderer == kept.renderer; };
  bool taken = true;
  // A texture that went may have left its place to another, which draws the kept coordinates from other pictures.
  const bool good = held_.goodFor == frames_ && held_.textures == Texture::Generation();
  held_.goodFor = frames_ + 1;
  if (!good || held_.windowScale != windowScale || !std::ranges::equal(shownBelow, held_.shown, sameRenderer) ||
      !std::ranges::all_of(held_.batches, inUse)) {
    held_.points.assign(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(veil_->points));
    held_.batches.assign(batchesBelow.begin(), batchesBelow.end());
    held_.shown.assign(shownBelow.begin(), shownBelow.end());
    held_.ends.assign(ends_.begin(), ends_.begin() + static_cast<std::ptrdiff_t>(veil_->shown));
    held_.windowScale = windowScale;
    held_.textures = Texture::Generation();
    held_.veil.assign(veil.begin(), veil.end());
    still_ = Still{veil_->end, ++heldGeneration_, true};
    return;
  }
  // A page that has grown since moves the kept coordinates as it moved those of this frame.
  FollowPages(held_.batches, held_.points);
  if (!std::ranges::equal(shownBelow, held_.shown)) {
    TakeChanged();
  } else {
    taken = !std::ranges::equal(veil, held_.veil);
  }
  if (taken) {
    held_.veil.assign(veil.begin(), veil.end());
    ++heldGeneration_;
  }
  const auto shift = static_cast<std::ptrdiff_t>(held_.points.size()) - static_cast<std::ptrdiff_t>(veil_->points);
  points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(veil_->points));
  points_.insert(points_.begin(), held_.points.begin(), held_.points.end());
  batches_.erase(batches_.begin(), batches_.begin() + static_cast<std::ptrdiff_t>(veil_->batches));
  batches_.insert(batches_.begin(), held_.batches.begin(), held_.batches.end());
  for (Batch& batch : std::span(batches_).subspan(held_.batches.size()))
    batch.first = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(batch.first) + shift);
  still_ = Still{static_cast<std::size_t>(static_cast<std::ptrdiff_t>(veil_->end) + shift), heldGeneration_, false};
}

void DrawList::TakeChanged() {
  taking_.points.clear();
  taking_.batches.clear();
  taking_.ends.clear();
  // Appends the points from `begin` to `end` of one list, in the batches that they come in there; `next` is the first
  // of those batches not yet passed, for each renderer's points follow those of the one before.
  const auto append = [this](std::span<const Point> points, std::span<const Batch> batches, std::size_t& next,
                             std::size_t begin, std::size_t end) {
    if (begin == end) return;
    while (next < batches.size() && batches[next].first + batches[next].count <= begin) ++next;
    for (; next < batches.size() && batches[next].first < end; ++next) {
      const Batch& batch = batches[next];
      const std::size_t from = std::max(batch.first, begin), to = std::min(batch.first + batch.count, end);
      if (taking_.batches.empty() || !Joins(taking_.batches.back(), batch)) {
        taking_.batches.push_back(batch);
        taking_.batches.back().first = taking_.points.size();
        taking_.batches.back().count = 0;
      }
      taking_.points.insert(taking_.points.end(), points.begin() + static_cast<std::ptrdiff_t>(from),
                            points.begin() + static_cast<std::ptrdiff_t>(to));
      taking_.batches.back().count += to - from;
      if (batch.first + batch.count > end) break;  // Its other points are the next renderer's.
    }
  };
  std::size_t nextKept = 0, nextDrawn = 0;
  for (std::size_t place = 0; place < veil_->shown; ++place) {
    if (shown_[place] == held_.shown[place]) {
      append(held_.points, held_.batches, nextKept, place == 0 ? 0 : held_.ends[place - 1], held_.ends[place]);
    } else {
      append(points_, std::span(batches_).first(veil_->batches), nextDrawn, place == 0 ? 0 : ends_[place - 1],
             ends_[place]);
    }
    taking_.ends.push_back(taking_.points.size());
  }
  std::swap(held_.points, taking_.points);
  std::swap(held_.batches, taking_.batches);
  std::swap(held_.ends, taking_.ends);
  held_.shown.assign(shown_.begin(), shown_.begin() + static_cast<std::ptrdiff_t>(veil_->shown));
}

float DrawList::Scale() const {
  const double squared = std::max(local_.a * local_.a + local_.b * local_.b, local_.c * local_.c + local_.d * local_.d);
  return windowScale * static_cast<float>(std::sqrt(squared));
}

void DrawList::Add(const Quad& quad, const Color& color, const Affine& toScreen) {
  const Color tint = tint_ * color;
  bool opaque = !additive_ && quad.texture && quad.texture->IsOpaque();
  const Vec2 uvScale = quad.texture ? quad.texture->UvScale() : Vec2(1);
  for (const Vertex& corner : quad.corners) {
    const Vec2 position = toScreen(corner.position);
    const Color shade = corner.color * tint;
    opaque &= shade.a >= 1;
    points_.push_back({{position.x, Screen::Size().y - position.y},
                       {ToByte(shade.r), ToByte(shade.g), ToByte(shade.b), ToByte(shade.a)},
                       corner.uv * uvScale});
  }
  const Batch* last = batches_.empty() ? nullptr : &batches_.back();
  const bool apart = std::exchange(newBatch_, false);
  if (!last || apart || last->texture != quad.texture || last->additive != additive_ || last->opaque != opaque ||
      last->clip != clip_ || last->uvScale != uvScale) {
    batches_.push_back({quad.texture, additive_, opaque, clip_, points_.size() - quad.corners.size(), 0, uvScale});
  }
  batches_.back().count += quad.corners.size();
}

}  // namespace engine
