#include "engine/draw/StillAbove.h"

#include <algorithm>
#include <utility>

#include "engine/core/Hash.h"

namespace engine {

StillAbove::Part StillAbove::Look(std::size_t veilEnd, std::uint64_t veilKey, const Damage& damage) {
  const auto quads = damage.Quads();
  const auto above = quads.subspan(std::min(veilEnd / 4, quads.size()));
  // Counted from the veil, so that what changes below it moves nothing over it.
  if (known_) {
    const auto same = std::ranges::mismatch(above, above_).in1 - above.begin();
    still_ = std::min(still_, static_cast<std::size_t>(same));
  }
  above_.assign(above.begin(), above.end());
  known_ = true;
  const std::size_t count = still_ == kUnknown ? 0 : std::min(still_, above.size());
  const bool moved = std::exchange(count_, count) != count;
  if (count == 0) return {veilEnd, veilKey, moved};
  const std::size_t end = veilEnd + count * 4;
  const std::uint64_t key = MixHash(veilKey, damage.KeyBefore(end));
  return {end, key == 0 ? 1 : key, moved};
}

void StillAbove::Forget() {
  known_ = false;
  still_ = kUnknown;
  count_ = 0;
}

}  // namespace engine
