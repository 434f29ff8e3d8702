#include "engine/draw/StillAbove.h"

#include <algorithm>
#include <utility>

#include "engine/core/Hash.h"

namespace engine {

StillAbove::Part StillAbove::Look(const DrawList::Still& held, bool heldBefore, std::uint64_t veilKey,
                                  const Damage& damage) {
  const std::size_t veilEnd = held.end;
  // What lay over the veil before tells nothing of what lies over it now when it is held anew. The count that the part
  // took is kept, so that a part that ends elsewhere now is still seen to have moved; after a frame that held no veil,
  // nothing at all is.
  if (held.anew || !heldBefore) {
    steady_.clear();
    restless_ = kUnknown;
  }
  if (!heldBefore) {
    above_.clear();
    count_ = 0;
  }
  const auto quads = damage.Quads();
  // Counted from the veil, so that what changes below it moves nothing over it.
  const auto above = quads.subspan(std::min(veilEnd / 4, quads.size()));
  steady_.resize(above.size(), 0);
  std::size_t resting = above.size();
  for (std::size_t place = 0; place < above.size(); ++place) {
    if (place < above_.size() && above[place] == above_[place]) {
      steady_[place] = std::min(steady_[place] + 1, kRestingFrames);
    } else {
      if (steady_[place] == kRestingFrames) restless_ = std::min(restless_, place);
      steady_[place] = 0;
    }
    if (steady_[place] < kRestingFrames) resting = std::min(resting, place);
  }
  above_.assign(above.begin(), above.end());
  const std::size_t count = std::min(resting, restless_);
  const bool moved = std::exchange(count_, count) != count;
  if (count == 0) return {veilEnd, veilKey, moved};
  const std::size_t end = veilEnd + count * 4;
  const std::uint64_t key = MixHash(veilKey, damage.KeyBefore(end));
  return {end, key == 0 ? 1 : key, moved};
}

}  // namespace engine
