/*
 * Clears its cell of rock candy at the start; on rescue it throws its own object to the goal, so
 * it frees the cell without destroying that object.
 */
#include "board/blocks/threads/ConnectionObj.h"

#include "board/Slot.h"
#include "play/GameMain.h"

namespace Fizzgrove {

void ConnectionObj::Initialize() {
  BlockInterface::Initialize();
  slot->RockCandyRemove();
}

void ConnectionObj::Rescue() {
  if (destroying) return;
  object()->SetSortingLayer(GameMain::GameEffectSortingLayerID);
  ThrowToGoal(object(), CollectBlockType::MarzipathConnect);
  LeaveCell();
}

}  // namespace Fizzgrove
