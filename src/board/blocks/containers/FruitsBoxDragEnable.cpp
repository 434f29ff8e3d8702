/*
 * Start finds out once what kind of piece it sits on, and SetParentSlot uses that to fetch the
 * cell. Before Start has run, putType is None and SetParentSlot changes nothing.
 */
#include "board/blocks/containers/FruitsBoxDragEnable.h"

#include "board/Slot.h"
#include "board/blocks/containers/FruitsBox.h"
#include "board/chips/Chip.h"

namespace Fizzgrove {

void FruitsBoxDragEnable::Start() {
  if (Get<FruitsBox>()) {
    putType = PutType::FruitsBox;
  } else if (Get<Chip>()) {
    putType = PutType::Chip;
  }
}

// The result is a snapshot, so call this again after the piece has moved.
void FruitsBoxDragEnable::SetParentSlot() {
  if (putType == PutType::FruitsBox) parentSlot = Get<FruitsBox>()->slot;
  if (putType == PutType::Chip) parentSlot = Get<Chip>()->GetSlot();
}

}  // namespace Fizzgrove
