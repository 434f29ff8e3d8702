/*
 * Turns pictures and lines into textured quads for the draw list. A sprite's quad is built around
 * its pivot in the object's own space, then mirrored and handed to the object's mesh effect before
 * it is added. A line builds one quad for each stretch between points, already in world space, and
 * adds them directly, so flips and mesh effects do not touch it.
 */
#include "engine/draw/Renderer.h"

#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/layout/Properties.h"

namespace engine {

Quad Quad::Of(const Rect& area, const TextureRegion& region, const Color& color) {
  // Positions grow upwards but uv grows downwards, so the upper corners take the smaller v.
  const Vec2 low = area.Min(), high = area.Max(), top = region.uv.Min(), bottom = region.uv.Max();
  return {{{{{low.x, high.y}, top, color},
            {high, {bottom.x, top.y}, color},
            {{high.x, low.y}, bottom, color},
            {low, {top.x, bottom.y}, color}}},
          region.texture};
}

void Renderer::Configure(const Properties& properties) {
  properties.Read("color", color_);
  properties.Read("additive", additive);
}

void PictureRenderer::SetSprite(const Sprite* sprite) {
  // Ownership is taken only when the sprite changes. One that no shared_ptr owns locks to null and
  // is then shown without being kept alive.
  if (std::exchange(sprite_, sprite) != sprite) keptSprite_ = sprite ? sprite->weak_from_this().lock() : nullptr;
}

void PictureRenderer::Configure(const Properties& properties) {
  Renderer::Configure(properties);
  properties.Read("sprite", sprite_);
  properties.Read("flipX", flipX);
  properties.Read("flipY", flipY);
}

void PictureRenderer::Submit(DrawList& list, std::span<Quad> quads) {
  if (flipX || flipY) {
    const Vec2 center = object()->LocalRect().Center(), mirror(flipX ? -1 : 1, flipY ? -1 : 1);
    for (Quad& quad : quads) {
      // Only positions move, not uv: about a centre at x 10, a corner at 4 goes to 16.
      for (Vertex& corner : quad.corners) corner.position = center + (corner.position - center) * mirror;
    }
  }
  // This renderer is itself one of the behaviours, so a lone one has no effect to look for.
  if (object()->Behaviours().size() > 1) {
    if (const auto effect = Get<MeshEffect>(); effect && effect->Enabled()) effect->ModifyMesh(quads);
  }
  for (const Quad& quad : quads) list.Add(quad);
}

Rect SpriteRenderer::Area() const {
  // Callers check for a sprite first. A size of 100 by 50 with pivot (0.5, 0) spans x -50 to 50
  // and y 0 to 50.
  const Vec2 size = GetSprite()->Size();
  return Rect::Between(-size * object()->Pivot(), size * (1.0f - object()->Pivot()));
}

Rect SpriteRenderer::ScreenRect() const {
  return GetSprite() ? (ScreenMatrixOf(*object()) * object()->World()).Bounds(Area()) : Rect();
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!GetSprite()) return;
  const Rect area = Area();
  if (!list.Sees(area)) return;
  Quad quad = Quad::Of(area, GetSprite()->Region(list.Scale()), GetColor());
  Submit(list, {&quad, 1});
}

void LineRenderer::Configure(const Properties& properties) {
  PictureRenderer::Configure(properties);
  properties.Read("width", width);
}

void LineRenderer::Draw(DrawList& list) {
  const TextureRegion whole = GetSprite() ? GetSprite()->Region() : TextureRegion();
  const auto sideAt = [this](std::size_t index) {
    // The direction runs from the point before to the point after, so the two quads that meet at a
    // bend share their corners and leave no gap.
    const Vec2 along = Normalized(points[std::min(index + 1, points.size() - 1)] - points[index == 0 ? 0 : index - 1]);
    return Vec2(-along.y, along.x) * (width / 2);
  };
  for (std::size_t index = 0; index + 1 < points.size(); ++index) {
    TextureRegion region = whole;
    // Each stretch takes an equal share of the picture, whatever its length: five points give four
    // quarters.
    region.uv.width /= static_cast<float>(points.size() - 1);
    region.uv.x += region.uv.width * static_cast<float>(index);
    Quad quad = Quad::Of({}, region, GetColor());
    quad.corners[0].position = points[index] + sideAt(index);
    quad.corners[1].position = points[index + 1] + sideAt(index + 1);
    quad.corners[2].position = points[index + 1] - sideAt(index + 1);
    quad.corners[3].position = points[index] - sideAt(index);
    list.AddInWorld(quad);
  }
}

}  // namespace engine
