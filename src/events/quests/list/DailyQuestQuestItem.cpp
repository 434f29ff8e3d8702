/*
 * Draws one quest row and passes its buttons on to the quest manager. The row keeps only an index
 * and looks the quest up again on each use, so a replaced quest appears at the next RefreshUI.
 * InIt has to run first, as it sets the index and binds the buttons. After that RefreshUI redraws
 * the whole row, while Update renews only the countdown.
 */
#include "events/quests/list/DailyQuestQuestItem.h"

#include "analytics/AppEventManager.h"
#include "data/ZNTimer.h"
#include "events/Wallet.h"
#include "events/quests/DailyQuestConstants.h"
#include "events/quests/DailyQuestManager.h"
#include "events/quests/DailyQuestRewardItemUI.h"
#include "events/quests/PopUpDailyQuest.h"
#include "frame/SoundSFX.h"
#include "frame/texts/LocalizingStringManager.h"
#include "lobby/popups/PopupRewardItems.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

using QuestState = DailyQuestManager::QuestState;

// Coupon points have a smaller scale of their own in each of the two cells; other items share this
// one.
constexpr float kRewardScale = 0.8f;
constexpr float kCouponScaleInProgress = 0.62f;
constexpr float kCouponScaleFinished = 0.58f;

}  // namespace

void DailyQuestQuestItem::InIt(int questIndex) {
  index_ = questIndex;
  // Found before RefreshUI is called, whose closing Update would otherwise skip the countdown.
  _texRemainChangeTime = Require<Text>("ChangeTime");
  Require<Text>("ChangeWithCoin/Price")->SetNumber(DailyQuestConstants::SlotChangeGoldPrice);
  OnClick("Claim", {this, &DailyQuestQuestItem::OnClickClaimReward});
  OnClick("Change", {this, &DailyQuestQuestItem::OnClickRequestChangeQuest});
  OnClick("ChangeWithCoin", {this, &DailyQuestQuestItem::OnClickChangeQuestWithCoin});
  OnClick("ChangeWithAd", {this, &DailyQuestQuestItem::OnClickChangeQuestWithAds});
  RefreshUI();
}

DailyQuestWrapper& DailyQuestQuestItem::Quest() const { return _dailyQuestManager->GetDailyQuestWrapper(index_); }

void DailyQuestQuestItem::RefreshUI() {
  object()->SetActive(!Quest().IsEmpty());
  // An empty slot hides the row and stops here, so the steps below can count on a quest.
  if (Quest().IsEmpty()) return;

  const QuestState state = DailyQuestManager::GetQuestState(Quest());
  Require("InProgress")->SetActive(state == QuestState::Progress);
  Require("Finished")->SetActive(state == QuestState::Finished);
  Require("Completed")->SetActive(state == QuestState::Completed);
  Require("Changing")->SetActive(state == QuestState::Changing);
  Require("Task")->SetActive(state == QuestState::Progress || state == QuestState::Finished);
  Require("MissionFrame")->SetActive(state != QuestState::Changing);
  Require("Change")->SetActive(state == QuestState::Progress && _dailyQuestManager->AbleToDeleteMission());
  // Both cells are filled whatever the state, as the switches above decide which one is seen.
  ShowReward("InProgress/Reward", kCouponScaleInProgress);
  ShowReward("Finished/Reward", kCouponScaleFinished);
  ShowMission();
  Update();
}

void DailyQuestQuestItem::ShowMission() {
  const DailyQuestWrapper& quest = Quest();
  const auto icon = Require<Image>("Mission");
  icon->SetSprite(UIManager::Instance().GetDailyQuestMissionSprite(quest.questType));
  icon->object()->SetLocalScale(UIManager::Instance().GetDailyQuestMissionSize(quest.questType));
  Require<Text>("Name")->SetText(Localized(quest.questNameKey));
  Require<Text>("Gauge/Label")->SetText(fmt::format("{}/{}", quest.progress, quest.questAmount));
  // 3 of 12 fills a quarter. Progress beyond the amount stops at a full bar, though the label
  // still shows the real numbers, and an amount of 0 is divided as 1.
  Require<Image>("Gauge/Fill")->fillAmount =
      Clamp01(static_cast<float>(quest.progress) / static_cast<float>(std::max(quest.questAmount, 1)));
}

void DailyQuestQuestItem::ShowReward(std::string_view cell, float couponScale) {
  const auto reward = Require<DailyQuestRewardItemUI>(cell);
  reward->SetUI(Quest().rewardType, Quest().rewardAmount);
  reward->SetItemScale(Quest().rewardType == ServerItemIndex::CouponPoint ? couponScale : kRewardScale);
}

void DailyQuestQuestItem::Update() {
  // The text is unset until InIt has run, and a frame before that must not touch it.
  if (_texRemainChangeTime)
    _texRemainChangeTime->SetText(ZNTimer::GetReplaceTime3(static_cast<std::int64_t>(Quest().ChangeLeftTimeValue())));
}

void DailyQuestQuestItem::OnClickClaimReward() {
  // At the cap the claim stops with a toast before CompleteQuest, so the quest is not used up for
  // points that cannot be saved.
  if (_dailyQuestManager->QuestPoint() >= DailyQuestConstants::MaxSaveMoveCount) {
    return object()->GetInParent<PopUpDailyQuest>()->SetMaxPointToast();
  }
  _dailyQuestManager->CompleteQuest(Quest());
  SoundSFX::Play(SFXIndex::Dig5Move);
  const auto popup =
      PopupManager::Instance().Open<PopupRewardItems>(PopupType::PopupRewardItems, {.enableOverlapPopup = true});
  // The reward is read after CompleteQuest, so this relies on the slot still holding the claimed
  // quest.
  if (popup) popup->SetData(Quest().rewardType, Quest().rewardAmount, false);
}

void DailyQuestQuestItem::OnClickRequestChangeQuest() {
  if (!_dailyQuestManager->CheckIsDailyChangeTimeIsFinished(false))
    return _dailyQuestManager->RequestChangeQuest(Quest());
  // Midnight has passed, and the quest to be changed is gone already.
  object()->GetInParent<PopUpDailyQuest>()->OnEventClose();
  // The toast goes to the newly opened popup, since the one that holds this row has just been told
  // to close.
  if (const auto popup = PopUpDailyQuest::OpenList()) popup->SetNewMissionToast();
}

void DailyQuestQuestItem::OnClickChangeQuestWithCoin() {
  // A refused payment leads to the coin offer, and the player has to press the button again
  // afterwards.
  if (_dailyQuestManager->ChangeQuestByCoin(Quest())) {
    SoundSFX::Play(SFXIndex::GetCoinEnd);
  } else {
    AppEventManager::m_TempBox.adAccessedBy = AdAccessedBy::Coin_Store_Automatic_Popup;
    Wallet::OfferCoins(CoinCategory::DailyQuest);
  }
}

void DailyQuestQuestItem::OnClickChangeQuestWithAds() {
  // The result is ignored: the row is redrawn from the manager's data whether or not the quest was
  // changed.
  _dailyQuestManager->ChangeQuestByAd(Quest(), {this, [this](bool) { RefreshUI(); }});
}

}  // namespace Fizzgrove
