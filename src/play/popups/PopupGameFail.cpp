/*
 * Shows a loss from a snapshot: RememberLevelInPlay fills the static lostLevel_ while the level
 * still exists, and a popup created later takes its title, goals and retry level from it.
 */
#include "play/popups/PopupGameFail.h"

#include "data/PlayerDataManager.h"
#include "play/popups/PopupDataGameStart.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {

void PopupGameFail::RememberLevelInPlay() { lostLevel_ = RemainingGoals::OfLevelInPlay(); }

void PopupGameFail::Awake() {
  LevelPopup::Awake();
  OnClick("Retry", {this, &PopupGameFail::OnClickRetry});
}

void PopupGameFail::Start() {
  LevelPopup::Start();
  UIManager::Instance().SetCoinCurrencyMenuLayer(false);
  InitializePartyTime();
  Init();
}

void PopupGameFail::Init() {
  InitGetReward();
  SetCollectTarget();
  Require<Text>("Title")->SetText(fmt::format("LEVEL {}", lostLevel_.level));
}

// The box follows the player's current level, which need not be the one just lost.
void PopupGameFail::InitGetReward() { ShowRewardBoxProgress(PlayerDataManager::Instance().CurrentLevelNo); }

void PopupGameFail::SetCollectTarget() { lostLevel_.ShowIn(Require("Goals")); }

void PopupGameFail::OnClickRetry() {
  // The level travels in the popup's data, where PopupGameStart::Start picks it up.
  PopupManager::Instance().Add(PopupType::PopupGameStart,
                               {.data = std::make_shared<PopupDataGameStart>(lostLevel_.level)});
  OnEventClose();
}

void PopupGameFail::OnEventClose() {
  CloseCommon();
  LevelPopup::OnEventClose();
  PlayerDataManager::Instance()._getCollectCnt = 0;
}

}  // namespace Fizzgrove
