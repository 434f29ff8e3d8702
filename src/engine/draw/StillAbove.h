#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/draw/Damage.h"

namespace engine {

// What is drawn over a held veil and stays as it is, such as a popup's window under its turning light: the quads from
// the veil's end on that have stayed the same for some frames on end. They may be copied with the veil, so that an
// area that changes over them draws only what lies above. What still moves when the veil is first held, such as a
// popup that is still opening, joins the part once it has come to rest. A quad that changes after it had come to rest
// ends the part before it for as long as the veil is held, so that a text that changes now and then costs the copy
// nothing after the first time. A veil held anew, such as one that moved up under a second popup, starts again: what
// lies over it now comes to rest on its own.
class StillAbove {
 public:
  // Frames that a quad over the veil stays the same before it counts as at rest.
  static constexpr int kRestingFrames = 10;

  struct Part {
    std::size_t end;    // The point after its last.
    std::uint64_t key;  // Names what the veil, all below it and the part draw.
    bool moved;         // Its end lies elsewhere among the quads over the veil than in the frame looked at before.
  };

  // For each frame that changed and holds a veil, with what the list holds still, whether the frame that changed
  // before held one too (else all that was seen over a veil before tells nothing now), and the key of what the veil and
  // all below it draw, after the damage of that frame was found.
  Part Look(const DrawList::Still& held, bool heldBefore, std::uint64_t veilKey, const Damage& damage);

 private:
  static constexpr std::size_t kUnknown = std::numeric_limits<std::size_t>::max();

  // All of it history of the draw list's frames over a held veil, none of the window's. The quads over the veil in the
  // frame looked at before, and for how many frames each, by its place, has stayed the same, up to kRestingFrames.
  std::vector<std::uint64_t> above_;
  std::vector<int> steady_;
  // The first place whose quad changed after it had come to rest; how many quads the part took.
  std::size_t restless_ = kUnknown, count_ = 0;
};

}  // namespace engine
