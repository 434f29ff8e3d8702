#include "engine/draw/Damage.h"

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

}  // namespace

std::span<const Damage::Area> Damage::Compare(const DrawList& list, glm::ivec2 screen) {
  const glm::ivec2 grid = (screen + kTile - 1) / kTile;
  std::swap(tiles_, previous_);
  const bool comparable = !std::exchange(forgotten_, false) && grid == grid_;
  grid_ = grid;
  tiles_.assign(static_cast<std::size_t>(grid.x) * grid.y, kDamageSeed);

  const auto points = list.Points();
  for (const DrawList::Batch& batch : list.Batches()) {
    const std::uint64_t state = StateOf(batch);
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
      // A pixel is drawn when its centre is inside; a tile more on each side of a shared edge costs little.
      low = glm::max(low - 1.0f, glm::max(clipLow, Vec2(0)));
      high = glm::min(high + 1.0f, glm::min(clipHigh, Vec2(screen) - 1.0f));
      if (low.x > high.x || low.y > high.y) continue;
      const glm::ivec2 from(low / static_cast<float>(kTile)), to(high / static_cast<float>(kTile));
      for (int row = from.y; row <= to.y; ++row) {
        for (int column = from.x; column <= to.x; ++column) {
          std::uint64_t& tile = tiles_[static_cast<std::size_t>(row) * grid.x + column];
          tile = MixHash(tile, hash);
        }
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
