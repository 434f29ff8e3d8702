#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/draw/Damage.h"

namespace engine {

// What is drawn over a held veil and stays as it was, such as a popup's window under its turning light: the quads from
// the veil's end on that no frame has changed since the veil was first held. They may be copied with the veil, so that
// an area that changes over them draws only what lies above. Once one of them changes, the part ends before it for as
// long as the veil is held, so that a text that changes now and then costs the copy nothing after the first time.
class StillAbove {
 public:
  struct Part {
    std::size_t end;    // The point after its last.
    std::uint64_t key;  // Names what the veil, all below it and the part draw.
    bool moved;         // Its end lies elsewhere among the quads over the veil than in the frame looked at before.
  };

  // For each frame that changed, with the veil's end and the key of what it and all below it draw, after the damage of
  // that frame was found.
  Part Look(std::size_t veilEnd, std::uint64_t veilKey, const Damage& damage);
  // No veil is held.
  void Forget();

 private:
  static constexpr std::size_t kUnknown = std::numeric_limits<std::size_t>::max();

  // The quads over the veil in the frame looked at before, how many of them have stayed the same since the veil was
  // first held, and how many of those the part took.
  std::vector<std::uint64_t> above_;
  std::size_t still_ = kUnknown, count_ = 0;
  bool known_ = false;
};

}  // namespace engine
