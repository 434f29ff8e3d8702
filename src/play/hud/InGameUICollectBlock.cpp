/*
 * Shows one goal and keeps its count current. SetData stores the goal and draws it through
 * UpdateTargetCount, which also takes each later count; Reset puts the text back to the target
 * count.
 */
#include "play/hud/InGameUICollectBlock.h"

#include "board/BoardManager.h"
#include "play/GameMain.h"
#include "play/hud/HudParts.h"

namespace Fizzgrove {

void InGameUICollectBlock::Configure(const Properties&) {
  ImageTarget = Require<Image>("Icon");
  ObjCheck = Require("Check");
  TextTargetCount = Require<Text>("Count");
}

void InGameUICollectBlock::SetData(CollectBlockType type, int count, const Sprite* targetSprite, bool isTween) {
  ObjCheck->SetActive(false);
  _isTween = isTween;
  targetCount = count;
  collectType = type;
  ImageTarget->SetSprite(targetSprite);
  // Must come last: it reads collectType and _isTween, set above, to choose between count and
  // check mark.
  UpdateTargetCount(count);
}

// Only the HUD's own icons, which pulse, follow the level in play: those of a start popup describe another level.
int InGameUICollectBlock::ShownCount(int count) const {
  const bool countsFriends = collectType == CollectBlockType::RescueFriend && _isTween && BoardManager::main;
  return countsFriends && !GameMain::IsTestPlay() ? BoardManager::main->remainRescueFriendInBoard : count;
}

void InGameUICollectBlock::UpdateTargetCount(int count, int /*grade*/) {
  remainCnt = count;
  if (collectType == CollectBlockType::MarzipathConnect) {
    SetActive(TextTargetCount, false);
    if (_isTween && GameMain::main && GameMain::main->isConnectedOnlyMarzipath) ObjCheck->SetActive(true);
    return;
  }
  // The text stops at 0 while remainCnt keeps the count as given: for an ordinary goal, -2 shows 0
  // and turns the check mark on.
  TextTargetCount->SetNumber(ShownCount(std::max(count, 0)));
  if (_isTween) Pulse(TextTargetCount->object());
  ObjCheck->SetActive(count <= 0);
}

void InGameUICollectBlock::Reset() {
  ObjCheck->SetActive(false);
  TextTargetCount->SetNumber(ShownCount(targetCount));
}

}  // namespace Fizzgrove
