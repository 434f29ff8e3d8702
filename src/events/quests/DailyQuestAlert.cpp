#include "events/quests/DailyQuestAlert.h"

#include "events/quests/DailyQuestRewardItemUI.h"
#include "events/quests/PopUpDailyQuest.h"
#include "frame/SoundSFX.h"
#include "frame/scenes/SceneControlManager.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

// Heights from the top of the screen.
constexpr float kHiddenY = 150;
constexpr float kShownY = -20;
constexpr float kShownBelowNotchY = -60;
constexpr float kSlideSeconds = 0.5f;
constexpr float kStepAsideSeconds = 0.25f;  // Out of the way of a popup that opens, which takes longer to stand.
constexpr float kStaySeconds = 5;

// What of a popup the toast must leave in sight: its title plate and its buttons.
bool IsTitleOrButton(const SceneObject& object) {
  return object.name == "TitlePlate" || object.name == "titlePlate" || object.Get<Button>() || object.Get<Toggle>();
}

// Whether an open popup still zooms in: its title and buttons then pass through places where they do not stay.
bool AnyPopupOpening() {
  return std::ranges::any_of(PopupManager::Instance().OpenPopups(), [](const Ref<Popup>& popup) {
    return popup && popup->object()->ActiveInHierarchy() && popup->IsOpening();
  });
}

bool AnyTitleOrButtonIn(Ref<SceneObject> root, const Rect& area) {
  if (!root->ActiveInHierarchy()) return false;
  if (IsTitleOrButton(*root) && !ScreenRectOf(root).Intersection(area).Empty()) return true;
  return std::ranges::any_of(root->Children(),
                             [&area](Ref<SceneObject> child) { return AnyTitleOrButtonIn(child, area); });
}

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
  Tweens::Kill(_rectTrContainer);
  _rectTrContainer->SetAnchoredPosition({0, kHiddenY});
  // It looks for its place from the next frame on, once a popup that opens along with it has begun to zoom in.
  stage_ = Stage::Waiting;
  secondsShown_ = 0;
}

void DailyQuestAlert::Update() {
  switch (stage_) {
    case Stage::Waiting:
      if (AnyPopupOpening() || !PlaceIsClear()) return;
      stage_ = Stage::Shown;
      SoundSFX::Play(SFXIndex::Combo_6);
      SlideTo(ShownY(), kSlideSeconds);
      return;
    case Stage::Shown:
      if (!PlaceIsClear()) {
        stage_ = Stage::Waiting;
        SlideTo(kHiddenY, kStepAsideSeconds);
      } else if ((secondsShown_ += Time::Delta()) >= kStaySeconds) {
        Hide();
      }
      return;
    case Stage::Leaving: return;
  }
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
  stage_ = Stage::Leaving;
  SlideTo(kHiddenY, kSlideSeconds).OnComplete({this, [this] { object()->SetActive(false); }});
}

void DailyQuestAlert::OnClickGo() {
  PopUpDailyQuest::OpenList();
  Hide();
}

float DailyQuestAlert::ShownY() const { return UIManager::IsNotchScreen() ? kShownBelowNotchY : kShownY; }

// Whether the toast, where it shows, would leave every open popup's title and buttons in sight. While a scene loads it
// waits too, since the next scene's first popups are not open yet.
bool DailyQuestAlert::PlaceIsClear() const {
  if (SceneControlManager::Instance().IsLoadingScene) return false;
  Rect place = ScreenRectOf(_rectTrContainer);
  const float unitsToScreen = place.height / _rectTrContainer->Size().y;
  place.y += (ShownY() - _rectTrContainer->AnchoredPosition().y) * unitsToScreen;
  return std::ranges::none_of(PopupManager::Instance().OpenPopups(), [&place](const Ref<Popup>& popup) {
    return popup && AnyTitleOrButtonIn(popup->object(), place);
  });
}

Tween DailyQuestAlert::SlideTo(float y, float seconds) {
  Tweens::Kill(_rectTrContainer);
  return Tweens::AnchoredMoveY(_rectTrContainer, y, seconds);
}

}  // namespace Fizzgrove
