#include "engine/draw/DrawList.h"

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
  backdrop = nullptr;
  for (const SceneWalk::Item& item : SceneWalk::Renderers()) {
    view_ = item.view;
    local_ = item.view * item.object->World();
    tint_ = item.tint;
    clip_ = item.clip;
    additive_ = item.renderer->additive;
    Errors::Guard([&] { item.renderer->Draw(*this); });
  }
  // A page that grew while the list was filled, for a picture first drawn in this frame, moves the coordinates of
  // those put in before onto its new size.
  for (const Batch& batch : batches_) {
    if (!batch.texture || batch.texture->UvScale() == batch.uvScale) continue;
    const Vec2 ratio = batch.texture->UvScale() / batch.uvScale;
    for (Point& point : std::span(points_).subspan(batch.first, batch.count)) point.uv *= ratio;
  }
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
  if (!last || last->texture != quad.texture || last->additive != additive_ || last->opaque != opaque ||
      last->clip != clip_ || last->uvScale != uvScale) {
    batches_.push_back({quad.texture, additive_, opaque, clip_, points_.size() - quad.corners.size(), 0, uvScale});
  }
  batches_.back().count += quad.corners.size();
}

}  // namespace engine
