/*
 * Registers this folder's behaviour classes by type; a new one must join the list before a layout
 * can use it.
 */
#include "play/Behaviours.h"

#include "play/GameBackdrop.h"
#include "play/GameMain.h"
#include "play/boosters/BoosterButton.h"
#include "play/boosters/ButtonBooster.h"
#include "play/boosters/PreBooster.h"
#include "play/input/ControlAssistant.h"

namespace Fizzgrove {

void RegisterPlayBehaviours() {
  RegisterBehaviours<GameMain, GameBackdrop, ControlAssistant, ButtonBooster, BoosterButton, PreBooster>();
}

}  // namespace Fizzgrove
