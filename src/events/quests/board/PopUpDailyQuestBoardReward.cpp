/*
 * Runs the gift popup one way through three states: the closed gift, the opening gift and the
 * rewards. SetReward fills the items and returns the popup to Idle; a tap then starts OpenGift,
 * which waits, plays the effects and ends in Finished. Enter keeps the state and the visible
 * object in step.
 */
#include "events/quests/board/PopUpDailyQuestBoardReward.h"

#include "events/quests/DailyQuestRewardItemUI.h"
#include "frame/SoundSFX.h"
#include "ui/UIOverlayEffectManager.h"

namespace Fizzgrove {
namespace {

using State = PopUpDailyQuestBoardReward::DailyQuestBoardRewardState;

constexpr float kOpeningSeconds = 1.5f;

}  // namespace

void PopUpDailyQuestBoardReward::Awake() {
  Popup::Awake();
  OnClick("Tap", {this, &PopUpDailyQuestBoardReward::OnClickClose});
}

void PopUpDailyQuestBoardReward::SetReward(const std::vector<DailyQuestServerData_RewardElement>& rewards) {
  DailyQuestRewardItemUI::Fill(FindAll<DailyQuestRewardItemUI>("Item"), rewards);
  Enter(State::Idle);
}

// A tap while the gift is opening matches neither branch and is ignored.
void PopUpDailyQuestBoardReward::OnClickClose() {
  if (_state == State::Idle) {
    StartRoutine(OpenGift());
  } else if (_state == State::Finished) {
    OnEventClose();
  }
}

void PopUpDailyQuestBoardReward::Enter(State state) {
  _state = state;
  Require("ClosedGift")->SetActive(state == State::Idle);
  Require("OpeningGift")->SetActive(state == State::Animating);
  Require("Rewards")->SetActive(state == State::Finished);
}

Routine PopUpDailyQuestBoardReward::OpenGift() {
  Enter(State::Animating);
  co_await WaitSeconds(kOpeningSeconds);
  SoundSFX::Play(SFXIndex::BuyBooster);
  UIOverlayEffectManager::Instance().ShowEffectRibbonFireworks();
  Enter(State::Finished);
}

}  // namespace Fizzgrove
