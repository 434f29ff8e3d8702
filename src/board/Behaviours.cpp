/*
 * Registers the behaviours of the board in three groups: its managers and camera, its cells and
 * walls, and its chips. RegisterAllBehaviours calls this before StartGame loads the first scene,
 * so the layouts find them all.
 */
#include "board/Behaviours.h"

#include "board/AnimationAssistant.h"
#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/RotationCheckGameCamera.h"
#include "board/Slot.h"
#include "board/cells/SlotGravity.h"
#include "board/cells/Wall.h"
#include "board/chips/BringDownChip.h"
#include "board/chips/ChipAnimationEvent.h"
#include "board/chips/SimpleChip.h"

namespace Fizzgrove {

void RegisterBoardBehaviours() {
  RegisterBehaviours<BoardManager, ContentAssistant, AnimationAssistant, RotationCheckGameCamera>();
  RegisterBehaviours<Slot, SlotForChip, SlotGravity, Wall, DropWall>();
  RegisterBehaviours<AnimationObject, SimpleChip, BringDownChip, ChipAnimationEvent>();
}

}  // namespace Fizzgrove
