#include "engine/draw/Damage.h"

#include <optional>

#include "engine/core/Hash.h"
#include "engine/draw/Texture.h"

namespace engine {
namespace {

constexpr std::uint64_t kDamageSeed = 0x6a09e667f3bcc908;

// What a batch's quads share and what decides their pixels besides their own corners.
std::uint64_t StateOf(const DrawList::Batch& batch) {
  std::uint64_t hash = MixHash(kDamageSeed, reinterpret_cast<std::uintptr_t>(batch.texture));
  hash = MixHash(hash, batch.texture ? batch.texture->Version() : 0);
  hash = MixHash(hash, (batch.additive ? 1U : 0U) | (batch.opaque ? 2U : 0U));
  for (const float edge : {batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height})
    hash = MixHash(hash, HashBits(edge));
  return hash;
}

// A quad whose picture covers this many tiles or more counts only in those where the picture is not clear.
constexpr int kLeastSampledTiles = 64;

// Where a quad's texture coordinates go evenly with its points, as on a parallelogram drawn from a parallelogram of
// its picture: the coordinates at a point.
struct Sampling {
  Vec2 origin, uv;
  Vec2 alongX, alongY;  // What a step of one point in x or y adds to the coordinates.
  Vec2 uvLow, uvHigh;   // Around the corners' coordinates: the quad's own pixels sample nothing beyond.

  static std::optional<Sampling> Of(std::span<const DrawList::Point> corners) {
    const auto even = [](Vec2 a, Vec2 b, Vec2 c, Vec2 d, float within) {
      return glm::all(glm::lessThanEqual(glm::abs(a + c - b - d), Vec2(within)));
    };
    // Within the rounding of coordinates that a page's size over what it holds has multiplied.
    const float uvRounding = 1e-5f * (1 + glm::max(glm::abs(corners[0].uv).x, glm::abs(corners[0].uv).y));
    if (!even(corners[0].position, corners[1].position, corners[2].position, corners[3].position, 1e-3f) ||
        !even(corners[0].uv, corners[1].uv, corners[2].uv, corners[3].uv, uvRounding))
      return std::nullopt;
    const Vec2 side = corners[1].position - corners[0].position, other = corners[3].position - corners[0].position;
    const float determinant = side.x * other.y - side.y * other.x;
    if (std::abs(determinant) < 1e-3f) return std::nullopt;
    const Vec2 uvSide = corners[1].uv - corners[0].uv, uvOther = corners[3].uv - corners[0].uv;
    // A point's share of each side, from its offset: the inverse of the matrix of the two sides.
    const Vec2 shareX = Vec2(other.y, -side.y) / determinant, shareY = Vec2(-other.x, side.x) / determinant;
    Vec2 uvLow = corners[0].uv, uvHigh = uvLow;
    for (const DrawList::Point& corner : corners) {
      uvLow = glm::min(uvLow, corner.uv);
      uvHigh = glm::max(uvHigh, corner.uv);
    }
    return Sampling{corners[0].position,
                    corners[0].uv,
                    uvSide * shareX.x + uvOther * shareX.y,
                    uvSide * shareY.x + uvOther * shareY.y,
                    uvLow,
                    uvHigh};
  }

  // What the device may draw from the picture within the part of the screen that lies between those points.
  Texture::Shown Shows(const Texture& texture, Vec2 low, Vec2 high) const {
    const Vec2 centre = (low + high) / 2.0f, half = (high - low) / 2.0f;
    const Vec2 at = uv + alongX * (centre.x - origin.x) + alongY * (centre.y - origin.y);
    const Vec2 reach = glm::abs(alongX) * half.x + glm::abs(alongY) * half.y;
    const Vec2 from = glm::max(at - reach, uvLow), to = glm::min(at + reach, uvHigh);
    return from.x <= to.x && from.y <= to.y ? texture.ShowsBetween(from, to) : Texture::Shown::None;
  }
};

// Mixes a quad's hash into the tiles of a row, from one column to another, where its picture may show: a run that shows
// nothing is left, one that may show all over is taken whole, and any other is halved, down to single tiles. Each tile
// takes in a pixel more on each side, as the quad does.
void CountRun(std::span<std::uint64_t> tiles, int row, int first, int last, std::uint64_t hash,
              const Sampling& sampling, const Texture& texture) {
  constexpr int kTile = Damage::kTile;
  const Vec2 low(first * kTile - 1, row * kTile - 1), high((last + 1) * kTile + 1, (row + 1) * kTile + 1);
  const Texture::Shown shown = sampling.Shows(texture, low, high);
  if (shown == Texture::Shown::None) return;
  if (shown == Texture::Shown::All || first == last) {
    for (int column = first; column <= last; ++column) tiles[column] = MixHash(tiles[column], hash);
    return;
  }
  const int middle = (first + last) / 2;
  CountRun(tiles, row, first, middle, hash, sampling, texture);
  CountRun(tiles, row, middle + 1, last, hash, sampling, texture);
}

}  // namespace

std::span<const Damage::Area> Damage::Compare(const DrawList& list, glm::ivec2 screen) {
  const glm::ivec2 grid = (screen + kTile - 1) / kTile;
  std::swap(tiles_, previous_);
  const bool comparable = !std::exchange(forgotten_, false) && grid == grid_;
  grid_ = grid;
  tiles_.assign(static_cast<std::size_t>(grid.x) * grid.y, kDamageSeed);

  quads_.clear();
  keys_.clear();
  const auto points = list.Points();
  for (const DrawList::Batch& batch : list.Batches()) {
    const std::uint64_t state = StateOf(batch);
    // Drawn over what lies below with its alpha, so that a clear pixel of its picture leaves that as it is.
    const bool blended = !batch.opaque && batch.texture;
    // The clip turned to the points' way up, a pixel wider for the rounding of its edges.
    const Vec2 clipLow(batch.clip.x - 1, static_cast<float>(screen.y) - batch.clip.Max().y - 1);
    const Vec2 clipHigh = clipLow + batch.clip.Size() + 2.0f;
    for (std::size_t first = batch.first; first + 4 <= batch.first + batch.count; first += 4) {
      std::uint64_t hash = state;
      Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
      for (const DrawList::Point& point : points.subspan(first, 4)) {
        hash = MixHash(MixHash(hash, HashBits(point.position.x) << 32 | HashBits(point.position.y)),
                       HashBits(point.uv.x) << 32 | HashBits(point.uv.y));
        hash = MixHash(hash, std::bit_cast<std::uint32_t>(point.color));
        low = glm::min(low, point.position);
        high = glm::max(high, point.position);
      }
      keys_.push_back(MixHash(keys_.empty() ? kNoQuads : keys_.back(), hash));
      quads_.push_back(hash);
      // A pixel is drawn when its centre is inside; a tile more on each side of a shared edge costs little.
      low = glm::max(low - 1.0f, glm::max(clipLow, Vec2(0)));
      high = glm::min(high + 1.0f, glm::min(clipHigh, Vec2(screen) - 1.0f));
      if (low.x > high.x || low.y > high.y) continue;
      const glm::ivec2 from(low / static_cast<float>(kTile)), to(high / static_cast<float>(kTile));
      // A tile where the picture is clear keeps its pixels under blending, whatever the quad's corners: the tile
      // counts it no more. The tile's edges take in the same pixel of slack as the quad's.
      const glm::ivec2 span = to - from + 1;
      const auto sampling =
          blended && span.x * span.y >= kLeastSampledTiles ? Sampling::Of(points.subspan(first, 4)) : std::nullopt;
      for (int row = from.y; row <= to.y; ++row) {
        const auto tiles = std::span(tiles_).subspan(static_cast<std::size_t>(row) * grid.x, grid.x);
        if (sampling) {
          CountRun(tiles, row, from.x, to.x, hash, *sampling, *batch.texture);
          continue;
        }
        for (int column = from.x; column <= to.x; ++column) tiles[column] = MixHash(tiles[column], hash);
      }
    }
  }

  areas_.clear();
  if (!comparable) {
    areas_.push_back({0, 0, screen.x, screen.y});
  } else {
    Merge(screen);
  }
  return areas_;
}

// Runs of changed blocks in a row, each grown downwards while the next row has the same run. A block is a square of
// tiles, one at first; while that leaves too many areas, blocks of twice the side are tried, so that changes spread
// over the screen cost a few more pixels each rather than one area around all of them.
void Damage::Merge(glm::ivec2 screen) {
  changed_.resize(tiles_.size());
  for (std::size_t tile = 0; tile < tiles_.size(); ++tile) changed_[tile] = tiles_[tile] != previous_[tile];
  glm::ivec2 blocks = grid_;
  for (int side = 1;; side *= 2) {
    areas_.clear();
    const int extent = side * kTile;
    for (int row = 0; row < blocks.y; ++row) {
      for (int column = 0; column < blocks.x;) {
        const auto changed = [&](int at) { return changed_[static_cast<std::size_t>(row) * blocks.x + at] != 0; };
        if (!changed(column)) {
          ++column;
          continue;
        }
        const int start = column;
        while (column < blocks.x && changed(column)) ++column;
        const Area run{start * extent, row * extent, std::min(column * extent, screen.x) - start * extent,
                       std::min((row + 1) * extent, screen.y) - row * extent};
        const auto above = std::ranges::find_if(areas_, [&](const Area& area) {
          return area.x == run.x && area.width == run.width && area.y + area.height == run.y;
        });
        if (above == areas_.end()) {
          areas_.push_back(run);
        } else {
          above->height += run.height;
        }
      }
    }
    if (areas_.size() <= kMostAreas || (blocks.x == 1 && blocks.y == 1)) return;
    // Each block of the next size is changed where any of its four is; they are folded in place.
    const glm::ivec2 halved = (blocks + 1) / 2;
    for (int row = 0; row < halved.y; ++row) {
      for (int column = 0; column < halved.x; ++column) {
        bool any = false;
        for (int y = row * 2; y < std::min(row * 2 + 2, blocks.y); ++y) {
          for (int x = column * 2; x < std::min(column * 2 + 2, blocks.x); ++x)
            any = any || changed_[static_cast<std::size_t>(y) * blocks.x + x] != 0;
        }
        changed_[static_cast<std::size_t>(row) * halved.x + column] = any ? 1 : 0;
      }
    }
    blocks = halved;
  }
}

}  // namespace engine
