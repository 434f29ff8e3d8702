#include "engine/draw/DrawList.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SceneWalk.h"
#include "engine/draw/Texture.h"

namespace engine {
namespace {

std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); }  // NOLINT

}  // namespace

void DrawList::Fill() {
  points_.clear();
  batches_.clear();
  shown_.clear();
  veil_.reset();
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
  }
  // A page that grew while the list was filled, for a picture first drawn in this frame, moves the coordinates of
  // those put in before onto its new size.
  for (const Batch& batch : batches_) {
    if (!batch.texture || batch.texture->UvScale() == batch.uvScale) continue;
    const Vec2 ratio = batch.texture->UvScale() / batch.uvScale;
    for (Point& point : std::span(points_).subspan(batch.first, batch.count)) point.uv *= ratio;
  }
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
  if (!veil_ || movingBelow_) {
    held_.valid = false;
    return;
  }
  const auto shownBelow = std::span(shown_).first(veil_->shown);
  const auto batchesBelow = std::span(batches_).first(veil_->batches);
  // Each picture that the kept quads draw from is still drawn from below, and so still there.
  const auto inUse = [&](const Batch& kept) {
    return std::ranges::any_of(batchesBelow, [&](const Batch& batch) { return batch.texture == kept.texture; });
  };
  if (!held_.valid || held_.windowScale != windowScale || !std::ranges::equal(shownBelow, held_.shown) ||
      !std::ranges::all_of(held_.batches, inUse)) {
    held_.points.assign(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(veil_->points));
    held_.batches.assign(batchesBelow.begin(), batchesBelow.end());
    held_.shown.assign(shownBelow.begin(), shownBelow.end());
    held_.windowScale = windowScale;
    held_.valid = true;
    still_ = Still{veil_->end, ++heldGeneration_};
    return;
  }
  // A page that has grown since moves the kept coordinates as it moved those of this frame.
  for (Batch& batch : held_.batches) {
    if (!batch.texture || batch.texture->UvScale() == batch.uvScale) continue;
    const Vec2 ratio = batch.texture->UvScale() / batch.uvScale;
    for (Point& point : std::span(held_.points).subspan(batch.first, batch.count)) point.uv *= ratio;
    batch.uvScale = batch.texture->UvScale();
  }
  const auto shift = static_cast<std::ptrdiff_t>(held_.points.size()) - static_cast<std::ptrdiff_t>(veil_->points);
  points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(veil_->points));
  points_.insert(points_.begin(), held_.points.begin(), held_.points.end());
  batches_.erase(batches_.begin(), batches_.begin() + static_cast<std::ptrdiff_t>(veil_->batches));
  batches_.insert(batches_.begin(), held_.batches.begin(), held_.batches.end());
  for (Batch& batch : std::span(batches_).subspan(held_.batches.size()))
    batch.first = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(batch.first) + shift);
  still_ = Still{static_cast<std::size_t>(static_cast<std::ptrdiff_t>(veil_->end) + shift), heldGeneration_};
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
