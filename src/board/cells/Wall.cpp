#include "board/cells/Wall.h"

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/cells/Sides.h"

namespace Fizzgrove {

void Wall::Initialize() {
  if (!CutStraightLink()) return;
  const auto cut = [this](Side neighbour, Side towards) {
    if (const Ref<Slot> slot = BoardManager::main->GetNearSlot(x, y, neighbour)) slot->SetWall(towards);
  };
  if (h) {
    cut(Side::TopLeft, Side::BottomRight);
    cut(Side::TopRight, Side::BottomLeft);
  } else {
    cut(Side::Top, Side::BottomRight);
    cut(Side::Bottom, Side::TopRight);
  }
}

bool Wall::CutStraightLink() {
  const Side side = h ? Side::Top : Side::Right;
  const Ref<Slot> own = BoardManager::main->GetSlot(x, y);
  const Ref<Slot> other = BoardManager::main->GetNearSlot(x, y, side);
  if (!own || !other) {
    Destroy(object());
    return false;
  }
  other->SetWall(Utils::MirrorSide(side));
  own->SetWall(side);

  // A wall keeps its place on the board, so after cells have moved it is shown on the one that lies there now.
  object()->SetParent(own->object(), false);
  object()->SetLocalPosition(VectorOf(side) * (BoardManager::slotoffset / 2));
  object()->SetLocalRotation(h ? -90 : 0);
  return true;
}

}  // namespace Fizzgrove
