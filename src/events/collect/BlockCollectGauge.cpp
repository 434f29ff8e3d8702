/*
 * Drives the lobby gauge, both at rest and in its animation after a level. At rest, Update
 * refreshes the countdown and the present step. GetCollectBlock banks the harvest first and then
 * only replays what is already stored, while isAnimating_ holds the refresh of the step back.
 * InsCollectPoint flies the goal's picture in and counts through the stages, FlyReward sends the
 * reward to the shop button, and EndCollectEffect closes with the points or the notice of a full
 * bar.
 */
#include "events/collect/BlockCollectGauge.h"

#include "data/PlayerDataManager.h"
#include "data/ZNTimer.h"
#include "events/collect/CollectStepView.h"
#include "lobby/SceneLobby.h"
#include "lobby/ScrollManager.h"
#include "shop/coinshop/PopupShopCoin.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

constexpr float kLeadInSeconds = 0.4f;
constexpr int kFlightAmount = 70;  // Seven icons.
constexpr float kFlightScale = 2;
constexpr int kRaisedOrder = 3;
constexpr float kFullNoticeSeconds = 1;
constexpr float kGlideToShopSeconds = 0.5f;

}  // namespace

void BlockCollectGauge::Awake() {
  step_ = Require<CollectStepView>("Step");
  _collectUi = Require("Open");
  _remainText = Require("Waiting");
  timer_ = Require("Timer");
  _remainTimer = Require<Text>("Timer/Time");
  _txtPoint = Require<Text>("FloatingCount");
  _animFull = Require("CouponBarFull");
  OnClick("Open", {this, &BlockCollectGauge::OnClickCollect});
  OnClick("Waiting", {this, &BlockCollectGauge::OnClickCollect});
}

void BlockCollectGauge::Update() {
  CheckBlockRemainTimer();
  SetCollectEvent();  // A new window brings a new goal.
}

void BlockCollectGauge::CheckBlockRemainTimer() {
  const bool isOpen = ZNTimer::Instance().CheckBlockCollect();
  const int seconds = CollectStepView::SecondsToShow(isOpen);
  // With the event switched off, no window is coming.
  const bool isWaiting = !isOpen && seconds > 0;
  // Three cases: an open window shows the collect button, a coming one shows the waiting button,
  // and with neither both are hidden along with the timer.
  _collectUi->SetActive(isOpen);
  _remainText->SetActive(isWaiting);
  timer_->SetActive(isOpen || isWaiting);
  _remainTimer->SetText(ZNTimer::GetReplaceTime3(seconds));
}

// A reload of the lobby cuts the animation short, and the input outlives the lobby.
void BlockCollectGauge::OnDisable() {
  // Input is given back only if an animation was under way, and the exchange clears the flag, so a
  // second call does nothing.
  if (std::exchange(isAnimating_, false)) UIManager::Instance().SetEventSystem(true);
}

void BlockCollectGauge::SetCollectEvent() {
  // During the animation step_ shows a past stage, while the player data already holds the banked
  // result. A refresh would jump ahead to the end.
  if (!isAnimating_) step_->ShowCurrentStep();
}

void BlockCollectGauge::OnClickCollect() {
  PopupManager::Instance().Open(PopupType::PopupBlockCollectStart,
                                {.actionEvent = {SceneLobby::Current(), &SceneLobby::GameStart}});
}

Routine BlockCollectGauge::GetCollectBlock(Action<> callback) {
  // Runs before Bank, so that the gauge still shows the count from before the level when the
  // blocks fly in.
  SetCollectEvent();
  const std::optional<CollectHarvest> harvest = CollectHarvest::Bank();
  if (harvest) {
    // Raised before the first wait: Bank has saved the new step and count, and Update would show
    // them during the lead-in.
    isAnimating_ = true;
    co_await WaitSeconds(kLeadInSeconds);
    UIManager::Instance().SetEventSystem(false);
    co_await InsCollectPoint(*harvest);
    if (harvest->completedStep) co_await FlyReward(*harvest);
    UIManager::Instance().SetEventSystem(true);
    isAnimating_ = false;
  }
  // Reached without a harvest too, so that a level without blocks still lets the caller go on.
  callback();
}

// The harvest is taken by value, so that the coroutine's own copy lasts across each co_await.
Routine BlockCollectGauge::InsCollectPoint(CollectHarvest harvest) {
  const Ref<Image> goal = step_->GoalImage();
  const int restingOrder = object()->SortingOrder();
  object()->SetSortingOrder(kRaisedOrder);
  co_await Fly(goal->GetSprite(), goal->object(), false, false);
  object()->SetSortingOrder(restingOrder);

  for (const CollectHarvest::Stage& stage : harvest.stages) {
    step_->UpdateCollectImg(stage.step, stage.from);
    co_await step_->CountTo(stage.to);
    // The floating number is the whole harvest, so it appears once, after the first stage, and not
    // at each.
    if (&stage == &harvest.stages.front()) SetPointText(harvest.gathered, goal->object());
    // With completedStep set, each stage listed has met its goal, as only a lone first stage can
    // fall short. So the flag of the whole harvest fits them all.
    if (harvest.completedStep) Require<ParticleSystem>("ChangeEffect")->Play();
  }
  // The stages end with the last completed step, so the rest is shown here. With goals of 20 and
  // 30 in one colour, 15 stored and 10 gathered, the stage counts from 15 to 25, and this part
  // from 0 to 5 of 30. Past the table's end the last stage stays in view.
  if (const auto next = CurrentCollectStep(); next && harvest.completedStep) {
    step_->UpdateCollectImg(*next, 0);
    co_await step_->CountTo(PlayerDataManager::Instance().GetCollectCnt());
  }
}

Routine BlockCollectGauge::FlyReward(CollectHarvest harvest) {
  const Ref<SceneLobby> lobby = SceneLobby::Current();
  // When several steps were completed, only the last one's reward is pictured, while couponPoints
  // holds the sum of all.
  const Sprite* picture =
      UIManager::Instance().GetServerRewardItemTypeSprite(ServerItemIndex{harvest.stages.back().step.reward_type});
  const int restingOrder = lobby->_cvsBottom->SortingOrder();
  lobby->_cvsBottom->SetSortingOrder(kRaisedOrder);
  co_await Fly(picture, lobby->_scrollManager->_btmStore, harvest.WasCouponBarFull(), true);
  lobby->_cvsBottom->SetSortingOrder(restingOrder);
  co_await EndCollectEffect(harvest);
}

Routine BlockCollectGauge::EndCollectEffect(CollectHarvest harvest) {
  const Ref<SceneLobby> lobby = SceneLobby::Current();
  const Ref<SceneObject> shopButton = lobby->_scrollManager->_btmStore;
  // A bar that was full beforehand has taken no points, so the notice stands in for the number and
  // the shop popup is not told.
  if (harvest.WasCouponBarFull()) {
    _animFull->SetParent(shopButton, false);
    _animFull->SetActive(true);
    // Nothing waits for this, so the routine ends and input returns while the notice is still in
    // view.
    Invoke(kFullNoticeSeconds, {this, [this] { _animFull->SetActive(false); }});
    co_return;
  }
  SetPointText(harvest.couponPoints, shopButton);
  // The points are already stored and the bar was not full before, so this is true just when this
  // harvest filled it.
  if (PlayerDataManager::Instance().GetShopSalePoint() >= PlayerDataManager::kPointsPerCoupon) {
    lobby->_scrollManager->ChangePanel(ScrollManager::kShopPanel);
    co_await WaitSeconds(kGlideToShopSeconds);
  }
  if (lobby->_shopPopup) lobby->_shopPopup->OnCollectEventEffectFinished();
}

// From the middle of the home panel.
Routine BlockCollectGauge::Fly(const Sprite* picture, Ref<SceneObject> target, bool isFull, bool isReward) {
  const Ref<SceneObject> homePanel = SceneLobby::Current()->_scrollManager->_panelList.at(ScrollManager::kHomePanel);
  // Raised before the call, so that even a callback that came at once would clear it and end the
  // wait. One flag serves both flights, which therefore have to run one after the other.
  isFlying_ = true;
  UIManager::Instance().ShowGetItemffect(homePanel, Vec2(0), {this, [this] { isFlying_ = false; }}, kFlightAmount,
                                         target, Vec2(kFlightScale), picture, isFull, isReward);
  co_await WaitWhile([this] { return isFlying_; });
}

void BlockCollectGauge::SetPointText(int point, Ref<SceneObject> startPos) {
  constexpr float kFinalScale = 1.2f, kGrowSeconds = 1.2f, kRise = 50, kRiseSeconds = 0.5f;
  const Ref<SceneObject> label = _txtPoint->object();
  // The same label serves the gathered count and the coupon points. A growth left running from the
  // first would hide the second when it completes.
  Tweens::Kill(label);
  _txtPoint->SetText(fmt::format("+{}", point));
  label->SetParent(startPos, false);
  label->SetLocalPosition(Vec2(0));
  label->SetLocalScale(0);
  label->SetActive(true);
  // The rise ends after 0.5 seconds and the growth after 1.2, so the hiding hangs on the growth,
  // the longer of the two.
  Tweens::LocalMoveY(label, kRise, kRiseSeconds).SetEase(Ease::Linear);
  Tweens::Scale(label, kFinalScale, kGrowSeconds).SetEase(Ease::OutBounce).OnComplete({label, [label] {
                                                                                         label->SetActive(false);
                                                                                       }});
}

}  // namespace Fizzgrove
