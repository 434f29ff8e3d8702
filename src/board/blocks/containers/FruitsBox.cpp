/*
 * Has the gravity shading recomputed when the box is set up, and on removal plays its effect,
 * vacates the cell and disposes of the object.
 */
#include "board/blocks/containers/FruitsBox.h"

#include "board/ContentAssistant.h"
#include "board/cells/SlotGravity.h"
#include "board/spawn/Pooling.h"

namespace Fizzgrove {

void FruitsBox::Initialize() {
  BlockInterface::Initialize();
  SlotGravity::Reshading();
}

void FruitsBox::RemoveBlock() {
  ContentAssistant::main->GetItem("BlockCrush", object()->Position());
  LeaveCell();
  // A box that came from a pool goes back to it; others are destroyed.
  if (Pool::Of(object())) {
    ReturnToPool(object());
  } else {
    Destroy(object());
  }
}

}  // namespace Fizzgrove
