/*
 * Shows a numbered chocolate and swaps it for a real chip of the same colour when its number comes
 * up. Initialize sets the colour and number that ActiveNumberChocolate later compares and hands on
 * to the chip.
 */
#include "board/blocks/NumberChocolateBlock.h"

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/spawn/SpawnStringBlock.h"
#include "board/specials/NumberChocolateChip.h"

namespace Fizzgrove {

void NumberChocolateBlock::Initialize(int id, int order) {
  Initialize();
  colorID = id;
  inOrder = order;
  // The type follows the colour and the sprite follows the number: id 2 with order 5 gives
  // NumberChocolate_1 + 2 and the picture for 5.
  blockType = IBlockType::NumberChocolate_1 + id;
  Require<SpriteRenderer>("Number")->SetSprite(ChocolateNumberSprite(order));
}

void NumberChocolateBlock::ActiveNumberChocolate(int order) {
  if (order != inOrder || destroying) return;
  const Ref<SceneObject> chip = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::NumberChocolate);
  chip->name = fmt::format("NumberChocolate_{}x{}", slot->x, slot->y);
  chip->SetPosition(slot->Position());
  chip->Get<NumberChocolateChip>()->Initialize(colorID, order);
  slot->SetChip(chip->Get<Chip>());

  // The list shrinks during the call, so a caller looping over listNumberChocolate needs a copy of
  // it.
  std::erase(BoardManager::main->listNumberChocolate, this);
  LeaveCell();
  Destroy(object());
}

}  // namespace Fizzgrove
