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

// A quad whose picture covers this many square points of tiles or more counts only in those where the picture is not
// clear: a large light, but not the many pieces that move at once on a board, whose pictures cost more to look at than
// they save.
constexpr int kLeastSampledArea = 200 * 200;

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

// Finds the tiles of a row, from one column to another, where a quad's picture may show: a run that shows nothing is
// left, one that may show all over is taken whole, and any other is halved, down to single tiles. Each tile takes in a
// pixel more on each side, as the quad does.
void FindRuns(int row, int first, int last, int tile, const Sampling& sampling, const Texture& texture,
              std::vector<Damage::Run>& runs) {
  const Vec2 low(first * tile - 1, row * tile - 1), high((last + 1) * tile + 1, (row + 1) * tile + 1);
  const Texture::Shown shown = sampling.Shows(texture, low, high);
  if (shown == Texture::Shown::None) return;
  if (shown == Texture::Shown::All || first == last) {
    runs.push_back({row, first, last});
    return;
  }
  const int middle = (first + last) / 2;
  FindRuns(row, first, middle, tile, sampling, texture, runs);
  FindRuns(row, middle + 1, last, tile, sampling, texture, runs);
}

}  // namespace

std::span<const Damage::Area> Damage::Compare(const DrawList& list, glm::ivec2 screen, std::uint64_t generation) {
  const glm::ivec2 grid = (screen + tile_ - 1) / tile_;
  std::swap(tiles_, previous_);
  const bool comparable = std::exchange(generation_, generation) == generation && grid == grid_;
  grid_ = grid;
  tiles_.assign(static_cast<std::size_t>(grid.x) * grid.y, kDamageSeed);

  std::swap(belowVeil_, previousBelowVeil_);
  belowVeil_.clear();
  const std::size_t veilEnd = list.HeldStill() ? list.HeldStill()->end : 0;
  std::swap(quads_, previousQuads_);
  std::swap(runs_, previousRuns_);
  std::swap(runStarts_, previousRunStarts_);
  quads_.clear();
  keys_.clear();
  runs_.clear();
  runStarts_.clear();
  const auto points = list.Points();
  for (const DrawList::Batch& batch : list.Batches()) {
    const std::uint64_t state = StateOf(batch);
    // Drawn over what lies below with its alpha, so that a clear pixel of its picture leaves that as it is.
    const bool blended = !batch.opaque && batch.texture;
    // The clip turned to the points' way up, a pixel wider for the rounding of its edges.
    const Vec2 clipLow(batch.clip.x - 1, static_cast<float>(screen.y) - batch.clip.Max().y - 1);
    const Vec2 clipHigh = clipLow + batch.clip.Size() + 2.0f;
    for (std::size_t first = batch.first; first + 4 <= batch.first + batch.count; first += 4) {
      if (first == veilEnd && veilEnd > 0) belowVeil_.assign(tiles_.begin(), tiles_.end());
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
      const std::size_t quad = quads_.size();
      quads_.push_back(hash);
      runStarts_.push_back(runs_.size());
      // A pixel is drawn when its centre is inside; a tile more on each side of a shared edge costs little.
      low = glm::max(low - 1.0f, glm::max(clipLow, Vec2(0)));
      high = glm::min(high + 1.0f, glm::min(clipHigh, Vec2(screen) - 1.0f));
      if (low.x > high.x || low.y > high.y) continue;
      const glm::ivec2 from(low / static_cast<float>(tile_)), to(high / static_cast<float>(tile_));
      // A tile where the picture is clear keeps its pixels under blending, whatever the quad's corners: the tile
      // counts it no more. The tile's edges take in the same pixel of slack as the quad's.
      const glm::ivec2 span = to - from + 1;
      const auto sampling = blended && span.x * span.y * tile_ * tile_ >= kLeastSampledArea
                                ? Sampling::Of(points.subspan(first, 4))
                                : std::nullopt;
      if (sampling) {
        // The same quad as in the same place of the last list shows in the same runs.
        if (comparable && quad + 1 < previousRunStarts_.size() && previousQuads_[quad] == hash) {
          runs_.insert(runs_.end(), previousRuns_.begin() + static_cast<std::ptrdiff_t>(previousRunStarts_[quad]),
                       previousRuns_.begin() + static_cast<std::ptrdiff_t>(previousRunStarts_[quad + 1]));
        } else {
          for (int row = from.y; row <= to.y; ++row)
            FindRuns(row, from.x, to.x, tile_, *sampling, *batch.texture, runs_);
        }
        for (const Run& run : std::span(runs_).subspan(runStarts_.back())) {
          const auto tiles = std::span(tiles_).subspan(static_cast<std::size_t>(run.row) * grid.x, grid.x);
          for (int column = run.first; column <= run.last; ++column) tiles[column] = MixHash(tiles[column], hash);
        }
        continue;
      }
      for (int row = from.y; row <= to.y; ++row) {
        const auto tiles = std::span(tiles_).subspan(static_cast<std::size_t>(row) * grid.x, grid.x);
        for (int column = from.x; column <= to.x; ++column) tiles[column] = MixHash(tiles[column], hash);
      }
    }
  }

  runStarts_.push_back(runs_.size());
  // A veil that ends the list has nothing over it.
  if (veilEnd > 0 && veilEnd >= points.size()) belowVeil_.assign(tiles_.begin(), tiles_.end());
  belowComparable_ = comparable && !belowVeil_.empty() && previousBelowVeil_.size() == belowVeil_.size();

  areas_.clear();
  if (!comparable) {
    areas_.push_back({0, 0, screen.x, screen.y});
  } else {
    Merge(screen);
  }
  return areas_;
}

bool Damage::ChangedBelowVeil(const Area& area) const {
  if (!belowComparable_) return true;
  const glm::ivec2 from = glm::max(glm::ivec2(area.x, area.y) / tile_, 0);
  const glm::ivec2 to = glm::min((glm::ivec2(area.x + area.width, area.y + area.height) + tile_ - 1) / tile_, grid_);
  for (int row = from.y; row < to.y; ++row) {
    const std::size_t start = static_cast<std::size_t>(row) * grid_.x;
    for (std::size_t tile = start + from.x; tile < start + to.x; ++tile) {
      if (belowVeil_[tile] != previousBelowVeil_[tile]) return true;
    }
  }
  return false;
}

// Of the pixels of a merged area, at most one in this many more than the changed blocks in it.
constexpr long long kMostWaste = 8;

// Runs of changed blocks in a row, each grown downwards while the next row has much the same run. A block is a square
// of tiles, one at first; while that leaves too many areas, blocks of twice the side are tried, so that changes spread
// over the screen cost a few more pixels each rather than one area around all of them.
void Damage::Merge(glm::ivec2 screen) {
  changed_.resize(tiles_.size());
  for (std::size_t tile = 0; tile < tiles_.size(); ++tile) changed_[tile] = tiles_[tile] != previous_[tile];
  glm::ivec2 blocks = grid_;
  for (int side = 1;; side *= 2) {
    areas_.clear();
    held_.clear();
    const int extent = side * tile_;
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
        // An area that ends just above and overlaps the run takes it in when the rectangle around both is little
        // larger than the two, as down the rows of a round or slanted shape.
        const auto around = [&run](const Area& area) {
          const int left = std::min(area.x, run.x), right = std::max(area.x + area.width, run.x + run.width);
          return Area{left, area.y, right - left, area.height + run.height};
        };
        const auto size = [](const Area& area) { return static_cast<long long>(area.width) * area.height; };
        std::size_t above = 0;
        while (above < areas_.size()) {
          const Area& area = areas_[above];
          if (area.y + area.height == run.y && area.x < run.x + run.width && run.x < area.x + area.width &&
              size(around(area)) * kMostWaste <= (held_[above] + size(run)) * (kMostWaste + 1))
            break;
          ++above;
        }
        if (above == areas_.size()) {
          areas_.push_back(run);
          held_.push_back(size(run));
        } else {
          areas_[above] = around(areas_[above]);
          held_[above] += size(run);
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
