/*
 * Runs the trophy popup, which shows one section of three rewards at a time and pays them out.
 * RefreshUI draws the whole view from TrophyManager, so a change there must be followed by a
 * refresh. Taking a reward pays and marks it first, then either redraws at once or, when the
 * section is finished, plays the sweep after the coin flight and redraws at its end. Closing a
 * tutorial leads on to the map and the start popup of the next open trophy.
 */
#include "events/trophies/PopUpTrophyChallenge.h"

#include "analytics/AppEventManager.h"
#include "analytics/FizzgroveAppEventConsts.h"
#include "data/PlayerDataManager.h"
#include "events/trophies/TrophyManager.h"
#include "frame/SoundSFX.h"
#include "lobby/SceneLobby.h"
#include "lobby/ScrollManager.h"
#include "shop/PurchaseFunnel.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

constexpr float kCoinFlightSpeed = 1.3f;
constexpr float kSparkleSpeed = 1.5f;
constexpr float kSweepPauseSeconds = 0.3f;
constexpr float kSweepStepSeconds = 0.15f;
constexpr float kRefillSeconds = 0.2f;
// The sweep stops just short of each reward, from the last to the first, and ends at the track's start.
constexpr std::array kSweepStops = {0.98f, 0.66f, 0.33f, 0.0f};

}  // namespace

// A taken reward shows its check mark alone, an earned one its coins and the Get button, and any
// other just its coins. Hiding Get once the reward is taken is what ends the collecting, as the
// click handler tests the trophies but not the mark.
void PopUpTrophyChallengeRewardEl::Show(bool isTaken, bool isEarned) const {
  gbjCheck->SetActive(isTaken);
  SetActive(texCoinReward, !isTaken);
  btnGet->SetActive(!isTaken && isEarned);
}

void PopUpTrophyChallenge::Awake() {
  Popup::Awake();
  _texTrophyNum = Require<Text>("TrophyCount");
  _objectCloseBtn = Require("Close");
  _sfImageSlider = Require<Image>("Track/Fill");
  for (int slot = 0; slot < std::ssize(_els); ++slot) {
    const Ref<SceneObject> root = Require(fmt::format("Reward{}", slot));
    _els[slot] = {.gbjCoin = root->Require("Coin"),
                  .gbjCheck = root->Require("Check"),
                  .btnGet = root->Require("Get"),
                  .animator = root->Get<Animator>(),
                  .texCoinReward = root->Require<Text>("Coins"),
                  .texNeedTrophy = root->Require<Text>("Needed")};
    // The button keeps its slot and not a reward index, because RefreshUI gives the slot another
    // reward when the section changes.
    root->Require<Button>("Get")->onClick.Add({this, [this, slot] { OnClickGetReward(slot); }});
  }
  OnClick("Challenge", {this, &PopUpTrophyChallenge::OnClickChallenge});
}

void PopUpTrophyChallenge::Start() {
  Popup::Start();
  // This has no effect if the opener has already called InIt(true), so a tutorial must be
  // announced before Start.
  InIt(false);
}

void PopUpTrophyChallenge::InIt(bool isTutorial) {
  if (std::exchange(_isInIt, true)) return;
  _isTutorial = isTutorial;
  RefreshUI();
}

void PopUpTrophyChallenge::RefreshUI() {
  const int trophies = _trophyManager->GetTrophyNumber();
  _objectCloseBtn->SetActive(!_isTutorial);
  _texTrophyNum->SetNumber(trophies);
  _sfImageSlider->fillAmount = SectionFill();
  int index = _trophyManager->GetCaculatedTrophyRewardSection() * TrophyConstants::RewardSectionNum;
  for (PopUpTrophyChallengeRewardEl& reward : _els) {
    // The index is raised between these two lines, so the need is 15 (i + 1). In section 1 the
    // slots get rewards 3, 4 and 5, at 60, 75 and 90 trophies.
    reward.index = index++;
    reward.needTrophy = index * TrophyConstants::RewardPerTrophy;
    reward.animator->Stop();
    reward.texNeedTrophy->SetNumber(reward.needTrophy);
    reward.texCoinReward->SetNumber(_trophyManager->GetRewardCoinNum());
    reward.Show(_trophyManager->IsAcquireTrophyReward(reward.index), trophies >= reward.needTrophy);
  }
}

float PopUpTrophyChallenge::SectionFill() const {
  const int before = _trophyManager->GetCaculatedTrophyRewardSection() * TrophyConstants::TrophiesPerSection;
  // With 60 trophies in section 1, 45 lie before it and the track is filled by 15/45, a third.
  // Trophies beyond the section's end are clamped to a full track.
  return Clamp01(static_cast<float>(_trophyManager->GetTrophyNumber() - before) / TrophyConstants::TrophiesPerSection);
}

void PopUpTrophyChallenge::OnClickGetReward(int slot) {
  const PopUpTrophyChallengeRewardEl& reward = _els.at(slot);
  if (_trophyManager->GetTrophyNumber() < reward.needTrophy) return Log::Error("need trophy is more than has Number");
  // The section is read before the grant, since marking the reward may move it on. Taking reward 2
  // with 0 and 1 already taken leads from section 0 to 1, while taking it ahead of them changes
  // nothing.
  const int section = _trophyManager->GetCaculatedTrophyRewardSection();
  GrantCoins(reward.index);

  Action<> afterFlight;
  if (_trophyManager->GetCaculatedTrophyRewardSection() == section) {
    RefreshUI();
  } else {
    // The elements still hold the finished section here. They are shown as taken until the sweep
    // has ended and RefreshUI gives them the next rewards.
    for (const auto& each : _els) each.Show(true, true);
    afterFlight = {this, [this] { AcquireAllAnimation({this, &PopUpTrophyChallenge::RefreshUI}); }};
  }
  UIManager::Instance().ShowGetCoinEffect(reward.gbjCoin, Vec2(0), afterFlight, _trophyManager->GetRewardCoinNum(),
                                          true, kCoinFlightSpeed);
  if (const auto lobby = SceneLobby::Current()) lobby->RefreshIconTrophy();
}

void PopUpTrophyChallenge::GrantCoins(int rewardIndex) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  // The balance must be read before IncreaseCoin, because the event reports the coins before and
  // after.
  const int coins = _trophyManager->GetRewardCoinNum(), before = player.Coin;
  player.IncreaseCoin(coins);
  _trophyManager->AcquireTrophyReward(rewardIndex);
  AppEventManager::Instance().SendAppEventCoinEarned(
      PurchaseFlow::ReportedLevel(), before, coins, player.Coin, ItemEarnedBy::Other_Reward,
      FizzgroveAppEventConsts::TrophySourceCategory, FizzgroveAppEventConsts::TrophySourceId);
}

void PopUpTrophyChallenge::AcquireAllAnimation(Action<> callback) {
  // On an inactive popup the callback is dropped along with the sweep.
  if (IsActiveAndEnabled()) StartRoutine(Sweep(std::move(callback)));
}

Tween PopUpTrophyChallenge::FillTween(float from, float to, float seconds) {
  return Tweens::Value(this, from, to, seconds, [this](float fill) { _sfImageSlider->fillAmount = fill; });
}

Routine PopUpTrophyChallenge::Sweep(Action<> callback) {
  SoundSFX::Play(SFXIndex::SpecificLevelBonus);
  _sfImageSlider->fillAmount = kSweepStops.front();
  for (std::size_t stop = 0; stop < _els.size(); ++stop) {
    // Stop 0 belongs to the last reward, so the sparkles run from slot 2 down to slot 0. Each step
    // needs the stop after it, which is why there is one stop more than rewards.
    const Ref<Animator> sparkle = _els[_els.size() - 1 - stop].animator;
    sparkle->speed = kSparkleSpeed;
    sparkle->Play("anim_gauge_effect");
    co_await WaitSeconds(kSweepPauseSeconds);
    co_await FillTween(kSweepStops[stop], kSweepStops[stop + 1], kSweepStepSeconds);
  }
  // The reward is marked by now, so SectionFill measures the new section. With 50 trophies that is
  // 5/45 of the track.
  co_await FillTween(0, SectionFill(), kRefillSeconds);
  callback();
}

void PopUpTrophyChallenge::ShowNextTrophyOnMap() {
  const auto lobby = SceneLobby::Current();
  if (!lobby) return;
  lobby->_scrollManager->OnCliCkChangePanel(ScrollManager::kMapPanel);
  lobby->SetEpisodeElement(_trophyManager->GetMinTrophyStage());
}

void PopUpTrophyChallenge::OnClickChallenge() {
  ShowNextTrophyOnMap();
  OnEventClose();
}

void PopUpTrophyChallenge::OnEventClose() {
  Popup::OnEventClose();
  if (!_isTutorial) return;
  ShowNextTrophyOnMap();
  if (const auto lobby = SceneLobby::Current()) lobby->OpenMinTrophyStateStartPopUp();
}

}  // namespace Fizzgrove
