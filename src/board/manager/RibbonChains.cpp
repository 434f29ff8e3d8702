// Walks along a chain of ribbon pieces, whose links need not all point the same way.
#include "board/BoardManager.h"
#include "board/blocks/threads/Ribbon.h"

namespace Fizzgrove {
namespace {

// One end of a walk away from a piece.
struct RibbonWalk {
  Ref<Ribbon> behind;
  Ref<Ribbon> at;

  Ref<Ribbon> Ahead() const { return at->GetOtherRibbon(behind); }
  bool IsAtKnot() const { return at && at->knotLevel > 0; }

  // Points the piece's `outward` link on along the walk and its `inward` link back, and steps on.
  void Relink(Ref<Ribbon> Ribbon::*outward, Ref<Ribbon> Ribbon::*inward) {
    if (!at) return;
    const Ref<Ribbon> ahead = Ahead();
    (*at).*outward = ahead;
    (*at).*inward = behind;
    *this = {at, ahead};
  }
};

bool MeetsKnot(Ref<Ribbon> start, Ref<Ribbon> first) {
  RibbonWalk walk{start, first};
  for (size_t steps = 0; walk.at && walk.at != start && steps < kAllCells.size(); ++steps) {
    if (walk.IsAtKnot()) return true;
    walk = {walk.at, walk.Ahead()};
  }
  return false;
}

}  // namespace

bool BoardManager::CheckCanRemoveRibbonBlock(int, int, Ref<Ribbon> startRibbon) {
  return startRibbon && !MeetsKnot(startRibbon, startRibbon->prevRibbon) &&
         !MeetsKnot(startRibbon, startRibbon->nextRibbon);
}

void BoardManager::ReplaceRibbonLink(int, int, Ref<Ribbon> startRibbon) {
  if (!startRibbon) return;
  RibbonWalk back{startRibbon, startRibbon->prevRibbon};
  RibbonWalk forth{startRibbon, startRibbon->nextRibbon};
  for (size_t steps = 0; (back.at || forth.at) && steps < kAllCells.size(); ++steps) {
    if (back.IsAtKnot() || forth.IsAtKnot()) return;
    if (back.at == forth.at) {
      back.at->prevRibbon = back.at->nextRibbon = {};
      return;
    }
    // In a ring with an odd number of pieces the two walks pass each other instead of meeting.
    if (back.at && back.at == forth.behind) return;
    back.Relink(&Ribbon::prevRibbon, &Ribbon::nextRibbon);
    forth.Relink(&Ribbon::nextRibbon, &Ribbon::prevRibbon);
  }
}

}  // namespace Fizzgrove
