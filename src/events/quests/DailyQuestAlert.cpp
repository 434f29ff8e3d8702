#include "events/quests/DailyQuestAlert.h"

#include "events/quests/DailyQuestRewardItemUI.h"
#include "events/quests/PopUpDailyQuest.h"
#include "frame/SoundSFX.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

// Heights from the top of the screen.
constexpr float kHiddenY = 150;
constexpr float kShownY = -20;
constexpr float kShownBelowNotchY = -60;
constexpr float kSlideSeconds = 0.5f;
constexpr float kStaySeconds = 5;

}  // namespace

void DailyQuestAlert::Configure(const Properties&) {
  _rectTrContainer = Require("Container");
  _imgMission = Require<Image>("Mission");
  _objectRewardCoupon = Require("Coupon");
  _texCouponPoint = Require<Text>("Coupon/Amount");
  _rewardItemUI = Require<DailyQuestRewardItemUI>("Reward");
  OnClick("Go", {this, &DailyQuestAlert::OnClickGo});
}

void DailyQuestAlert::Show() {
  StopAllRoutines();
  object()->SetActive(true);
  SoundSFX::Play(SFXIndex::Combo_6);
  _rectTrContainer->SetAnchoredPosition({0, kHiddenY});
  SlideTo(UIManager::IsNotchScreen() ? kShownBelowNotchY : kShownY);
  Invoke(kStaySeconds, {this, &DailyQuestAlert::Hide});
}

void DailyQuestAlert::SetUI(const DailyQuestWrapper& quest) {
  _imgMission->SetSprite(UIManager::Instance().GetDailyQuestMissionSprite(quest.questType));
  const bool paysCouponPoints = quest.rewardType == ServerItemIndex::CouponPoint;
  _objectRewardCoupon->SetActive(paysCouponPoints);
  _texCouponPoint->SetText(fmt::format("+{}", quest.rewardAmount));
  SetActive(_rewardItemUI, !paysCouponPoints);
  _rewardItemUI->SetUI(quest.rewardType, quest.rewardAmount);
}

void DailyQuestAlert::Hide() {
  SlideTo(kHiddenY).OnComplete({this, [this] { object()->SetActive(false); }});
}

void DailyQuestAlert::OnClickGo() {
  PopUpDailyQuest::OpenList();
  Hide();
}

Tween DailyQuestAlert::SlideTo(float y) {
  Tweens::Kill(_rectTrContainer);
  return Tweens::AnchoredMoveY(_rectTrContainer, y, kSlideSeconds);
}

}  // namespace Fizzgrove
