/*
 * Hands the behaviour classes of the in-game HUD and of the level's popups to RegisterBehaviours,
 * as two lists of template arguments. It creates no objects and keeps no state of its own. The
 * first list holds the HUD's widgets, the second the popups' classes.
 */
#include "engine/layout/Layouts.h"
#include "play/Behaviours.h"
#include "play/hud/CPanelGameUI.h"
#include "play/hud/CollectBlockOnlyIcon.h"
#include "play/hud/InGameTextDepth.h"
#include "play/hud/InGameUIBoosterUsingGuide.h"
#include "play/hud/InGameUICollectBlockTreasure.h"
#include "play/hud/InGameUIOrientationLandscape.h"
#include "play/hud/InGameUIOrientationPortrait.h"
#include "play/hud/InGameUIScoreTarget.h"
#include "play/popups/CollectBlockByGameOver.h"
#include "play/popups/PopupBonusLevelClearReward.h"
#include "play/popups/PopupGameClear.h"
#include "play/popups/PopupGameFail.h"
#include "play/popups/PopupGameMessageClear.h"
#include "play/popups/PopupGameMessageStart.h"
#include "play/popups/PopupGameOver.h"
#include "play/popups/PopupGameQuit.h"
#include "play/popups/PopupGameStart.h"
#include "play/popups/PopupLiteTutorial.h"

namespace Fizzgrove {

void RegisterHudBehaviours() {
  // Every name in these lists must be declared by a header above. InGameUICollectBlock has no
  // include of its own name, so it comes in through one of the others.
  RegisterBehaviours<CPanelGameUI, CollectBlockOnlyIcon, InGameTextDepth, InGameUIBoosterUsingGuide,
                     InGameUICollectBlock, InGameUICollectBlockTreasure, InGameUIOrientationLandscape,
                     InGameUIOrientationPortrait, InGameUIScoreTarget>();
  RegisterBehaviours<CollectBlockByGameOver, PopupBonusLevelClearReward, PopupGameClear, PopupGameFail,
                     PopupGameMessageClear, PopupGameMessageStart, PopupGameOver, PopupGameQuit, PopupGameStart,
                     PopupLiteTutorial>();
}

}  // namespace Fizzgrove
