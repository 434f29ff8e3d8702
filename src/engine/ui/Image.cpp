/*
 * Draws an image as textured quads, cut to its filled part. Draw picks the area, asks the sprite
 * for a region at a suitable scale, and lets Mesh build the quads as a sector, repeated pictures
 * or nine slices before submitting them. The quads go into one vector that Mesh clears at the
 * start of each image, so they have to be submitted before the next one is built.
 */
#include "engine/ui/Image.h"

#include "engine/core/Forever.h"
#include "engine/core/Hash.h"
#include "engine/draw/DrawList.h"
#include "engine/layout/Properties.h"

namespace engine {
namespace {

// Collects the quads of one image. A share of the picture is given in fractions from its bottom left.
class Mesh {
 public:
  Mesh(std::vector<Quad>& quads, const TextureRegion& region, const Color& color)
      : quads_(quads), region_(region), color_(color) {
    quads_.clear();
  }

  // Only the part of `area` inside `window` is kept.
  void Add(const Rect& area, const Rect& share, const Rect& window) {
    // Clipping cuts the picture instead of squeezing it: if the window leaves x from 25 to 100 of
    // an area 100 wide, the share shown runs from 0.25 to 1.
    const Rect shown = area.Intersection(window);
    if (shown.Empty()) return;
    const auto uvAt = [&](Vec2 point) { return Uv(share.Min() + (point - area.Min()) / area.Size() * share.Size()); };
    const Rect uv = Rect::Between(uvAt({shown.x, shown.Max().y}), uvAt({shown.Max().x, shown.y}));
    quads_.push_back(Quad::Of(shown, {region_.texture, uv}, color_));
  }

  // Four cuts on each axis make nine cells, row by row from the bottom left. A 30x30 sprite with
  // borders of 10, in an area of 15x60, has room for 0.75 across and 3 upwards, so all borders
  // become 7.5; the middle column is then empty and Add drops it.
  void AddSliced(const Rect& area, const Sprite& sprite, float borderScale, const Rect& window) {
    const Insets& borders = sprite.Borders();
    const Vec2 low(borders.left, borders.bottom), high(borders.right, borders.top);
    // Borders that do not fit shrink on both axes alike, which keeps round corners round.
    const Vec2 room = area.Size() / glm::max(low + high, Vec2(1e-3f));
    const float scale = std::min({borderScale, room.x, room.y});
    const std::array<Vec2, 4> cuts{area.Min(), area.Min() + low * scale, area.Max() - high * scale, area.Max()};
    const std::array<Vec2, 4> shares{Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};
    const auto cell = [](const auto& lines, int x, int y) {
      return Rect::Between({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
    };
    for (int index = 0; index < 9; ++index)
      Add(cell(cuts, index % 3, index / 3), cell(shares, index % 3, index / 3), window);
  }

  void AddRepeated(const Rect& area, const Rect& pictures, const Rect& window) {
    constexpr float kMaxRepeats = 4096;
    // Each side counts as at least 1, so that a sliver such as 0.01 by 100000 pictures is not
    // taken for a mere 1000 quads. Above the limit nothing is drawn.
    if (pictures.Empty() || std::max(pictures.width, 1.0f) * std::max(pictures.height, 1.0f) > kMaxRepeats) return;
    // Whole pictures of offset make no difference, so only the fraction is kept. With y at 0.25
    // and one picture shown in a height of 100, two tiles start at -25 and 75, and the window cuts
    // off what sticks out.
    const Vec2 tile = area.Size() / pictures.Size(), start = glm::fract(pictures.Min());
    const glm::ivec2 count(glm::ceil(start + pictures.Size()));
    for (int index = 0; index < count.x * count.y; ++index) {
      const Vec2 corner = area.Min() + (Vec2(index % count.x, index / count.x) - start) * tile;
      Add(Rect::Between(corner, corner + tile), {0, 0, 1, 1}, window);
    }
  }

  // Wedges of at most 45 degrees, so that each ends on one side of the rectangle.
  void AddSector(const Rect& area, float degrees) {
    // The corners of a wedge are shares of the area, so the sector stretches with a rectangle that
    // is not square.
    const auto vertex = [&](Vec2 share) { return Vertex{area.Min() + share * area.Size(), Uv(share), color_}; };
    const auto rim = [&](float turned) {
      // The last wedge stops at the asked angle: 60 degrees give one wedge from 0 to 45 and one
      // from 45 to 60. The sign only sets the direction.
      const Vec2 ray = Direction(90 + std::copysign(std::min(turned, std::abs(degrees)), degrees));
      // Dividing by the longer component pushes the ray out to the edge; at 45 degrees it meets a
      // corner exactly.
      return vertex(0.5f + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    for (int turned = 0; static_cast<float>(turned) < std::abs(degrees); turned += 45) {
      const Vertex center = vertex(Vec2(0.5f));
      quads_.push_back(
          {{center, rim(static_cast<float>(turned)), rim(static_cast<float>(turned + 45)), center}, region_.texture});
    }
  }

 private:
  // Shares count upwards from the bottom, texture coordinates downwards from the top, hence the
  // flip of y.
  Vec2 Uv(Vec2 share) const { return region_.uv.Min() + Vec2(share.x, 1 - share.y) * region_.uv.Size(); }

  std::vector<Quad>& quads_;
  TextureRegion region_;
  Color color_;
};

// Filling from the right by 0.25 in a width of 200 moves x by 150 and leaves a width of 50. The
// radial fills and None keep the whole area.
Rect FilledPart(Rect area, Image::Fill fill, float amount) {
  if (fill == Image::Fill::Right) area.x += area.width * (1 - amount);
  if (fill == Image::Fill::Top) area.y += area.height * (1 - amount);
  if (fill == Image::Fill::Left || fill == Image::Fill::Right) area.width *= amount;
  if (fill == Image::Fill::Bottom || fill == Image::Fill::Top) area.height *= amount;
  return area;
}

// The largest rectangle of that shape, centred: a 50x50 sprite in 200x100 becomes 100x100.
Rect Fitted(const Rect& area, Vec2 shape) {
  const Vec2 reach = shape * (std::min(area.width / shape.x, area.height / shape.y) / 2);
  return Rect::Between(area.Center() - reach, area.Center() + reach);
}

}  // namespace

void Image::SetNativeSize() {
  if (GetSprite()) object()->SetSize(GetSprite()->Size());
}

void Image::Configure(const Properties& properties) {
  PictureRenderer::Configure(properties);
  properties.Read("fill", fill);
  properties.Read("fillAmount", fillAmount);
  properties.Read("preserveAspect", preserveAspect);
  properties.Read("tiled", tiled);
  properties.Read("borderScale", borderScale);
  properties.Read("backdrop", backdrop);
  properties.Read("once", once);
  properties.Read("stillBelow", stillBelow);
  // Insets only carry the four numbers here: they are x, y, width and height, not distances from
  // the edges.
  const auto shown = properties.Get("uvRect", Insets{0, 0, 1, 1});
  uvRect = {shown.left, shown.top, shown.right, shown.bottom};
  plain_ = properties.Has("color") && !GetSprite();
  // The sprite's size is taken only where both anchors coincide and no size was given.
  if (!properties.Has("size") && object()->AnchorMin() == object()->AnchorMax()) SetNativeSize();
}

void Image::OnDisable() {
  if (once && GetSprite()) GetSprite()->Release();
}

std::size_t Image::Look() const {
  // fillAmount counts only with a fill; otherwise changing it would pass for a new look though
  // nothing differs.
  if (fill == Fill::None) return PictureRenderer::Look();
  return static_cast<std::size_t>(MixHash(PictureRenderer::Look(), HashBits(fillAmount)));
}

void Image::Draw(DrawList& list) {
  const Sprite* sprite = GetSprite();
  const Rect area = sprite && preserveAspect ? Fitted(object()->LocalRect(), sprite->Size()) : object()->LocalRect();
  // Comes before backdrop and HoldBelow, so an image that is empty or out of sight affects
  // neither.
  if ((!sprite && !plain_) || area.Empty() || !list.Sees(area)) return;
  if (backdrop && sprite) list.backdrop = sprite;
  if (stillBelow) list.HoldBelow();

  const bool sliced = sprite && sprite->Borders() != Insets();
  // How much the picture is enlarged: a 100x100 sprite over 200x300 gives 2 and 3, and the larger
  // one goes into the scale asked of Region.
  const Vec2 stretch = !sprite || sliced || tiled ? Vec2(1) : area.Size() / (sprite->Size() * uvRect.Size());
  auto& quads = Forever<std::vector<Quad>>();
  Mesh mesh(quads,
            sprite ? sprite->Region(sliced ? 1 : list.Scale() * std::max(stretch.x, stretch.y)) : TextureRegion(),
            GetColor());
  const Rect window = FilledPart(area, fill, Clamp01(fillAmount));
  // A radial fill comes first: it ignores tiling, borders and uvRect, and stretches the picture
  // over the area.
  if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
    mesh.AddSector(area, Clamp01(fillAmount) * (fill == Fill::Clockwise ? -360.0f : 360.0f));
  } else if (sprite && tiled) {
    // As many pictures as fit at the sprite's own size: 300x100 holds three of 100x100, starting
    // from uvRect's corner.
    mesh.AddRepeated(area, Rect::Between(uvRect.Min(), uvRect.Min() + area.Size() / sprite->Size()), window);
  } else if (sliced) {
    mesh.AddSliced(area, *sprite, borderScale, window);
  } else {
    // Plain rectangles end up here too, with an empty region and their colour.
    mesh.AddRepeated(area, uvRect, window);
  }
  Submit(list, quads);
}

}  // namespace engine
