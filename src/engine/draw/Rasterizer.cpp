// Draws a frame in memory. SDL's own software renderer does not filter textures, which would spoil the screenshots.

#include <glm/vec4.hpp>

#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Texture.h"

namespace engine {
namespace {

using Point = DrawList::Point;

glm::vec4 Channels(const Bitmap::Pixel& pixel) { return glm::vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f; }

// Texel centres lie at half steps, so half a texel comes off before the place splits into a corner
// and weights. With a width of 4, u 0.5 gives place 1.5, an even mix of columns 1 and 2. At u 0
// the corner is -1, hence the clamped reads.
glm::vec4 Sample(const Bitmap& bitmap, Vec2 uv) {
  const Vec2 place = uv * Vec2(bitmap.width, bitmap.height) - 0.5f, weight = glm::fract(place);
  const glm::ivec2 corner(glm::floor(place));
  const auto row = [&](int y) {
    return glm::mix(Channels(bitmap.Clamped(corner.x, y)), Channels(bitmap.Clamped(corner.x + 1, y)), weight.x);
  };
  return glm::mix(row(corner.y), row(corner.y + 1), weight.y);
}

// Twice the signed area of a, b and p.
double Edge(Vec2 a, Vec2 b, glm::dvec2 p) { return (a.x - p.x) * (b.y - p.y) - (a.y - p.y) * (b.x - p.x); }

// The source's alpha is not yet multiplied into its colour. White at alpha 0.5 over a channel of
// 51 gives 0.5 + 0.2 * 0.5 = 0.6, stored as 153; additive keeps the 0.2 whole. The canvas's own
// alpha stays as it was.
void Blend(Bitmap::Pixel& pixel, const glm::vec4& source, bool additive) {
  const glm::vec4 result =
      glm::min(source * source.a + Channels(pixel) * (additive ? 1 : 1 - source.a), 1.0f) * 255.0f + 0.5f;
  for (int channel = 0; channel < 3; ++channel) pixel[channel] = static_cast<std::uint8_t>(result[channel]);
}

void FillTriangle(Bitmap& canvas, const DrawList::Batch& batch, const Rect& clip, const Point& a, const Point& b,
                  const Point& c) {
  // Sampling a little off the pixel's centre keeps it off the edges that triangles share.
  constexpr double kSampleX = 0.50137, kSampleY = 0.50291;
  // Dividing by the signed area makes the weights positive inside whichever way the corners turn,
  // so mirrored quads fill too.
  const double area = Edge(a.position, b.position, c.position);
  const Rect bounds = clip.Intersection(Rect::Between(glm::min(a.position, glm::min(b.position, c.position)),
                                                      glm::max(a.position, glm::max(b.position, c.position))));
  // The negated test also returns on an area of NaN, before anything is divided by it.
  if (!(std::abs(area) > 1e-6) || bounds.Empty()) return;
  // Rounded outwards: a clip from 10.4 to 20.2 lets columns 10 to 20 through.
  const glm::ivec2 from(bounds.Min()), to(glm::ceil(bounds.Max()));
  for (int y = from.y; y < std::min(to.y, canvas.height); ++y) {
    for (int x = from.x; x < std::min(to.x, canvas.width); ++x) {
      const glm::dvec2 p(x + kSampleX, y + kSampleY);
      const auto wa = static_cast<float>(Edge(b.position, c.position, p) / area);
      const auto wb = static_cast<float>(Edge(c.position, a.position, p) / area);
      const auto wc = static_cast<float>(Edge(a.position, b.position, p) / area);
      if (wa < 0 || wb < 0 || wc < 0) continue;
      glm::vec4 color = Channels(a.color) * wa + Channels(b.color) * wb + Channels(c.color) * wc;
      if (batch.texture) color *= Sample(batch.texture->Pixels(), a.uv * wa + b.uv * wb + c.uv * wc);
      Blend(canvas.At(x, y), color, batch.additive);
    }
  }
}

}  // namespace

Bitmap DrawList::Rasterize() const {
  Bitmap canvas(Screen::Width(), Screen::Height(), {0, 0, 0, 255});
  for (const Batch& batch : batches_) {
    // Batch clips count y from the bottom, the canvas from the top: on a screen 720 high, a clip
    // at y 100 and 200 high starts at row 420.
    const Rect clip{batch.clip.x, Screen::Size().y - batch.clip.Max().y, batch.clip.width, batch.clip.height};
    for (std::size_t first = batch.first; first < batch.first + batch.count; first += 4) {
      FillTriangle(canvas, batch, clip, points_[first], points_[first + 1], points_[first + 2]);
      FillTriangle(canvas, batch, clip, points_[first], points_[first + 2], points_[first + 3]);
    }
  }
  return canvas;
}

}  // namespace engine
