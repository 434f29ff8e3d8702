/*
 * Plays the result of a won level as a chain of routines. SetPopupLevelSuccess stores the level
 * and starts the score count and the star landing side by side; the landing then starts the idle
 * glitter and SetReward, which fills the bar and, for a bonus, ends in OpenRewardBoxes. The level
 * must be set before Start, because InitBg picks the background and the trophy look from
 * nStartLevel. A bonus locks the buttons in Init until OpenRewardBoxes unlocks them.
 */
#include "play/popups/PopupGameClear.h"

#include "ads/AdNetworkManager.h"
#include "analytics/AppEventManager.h"
#include "data/PlayerDataManager.h"
#include "events/party/IPartyTimeManager.h"
#include "events/party/PartyTimeGauge.h"
#include "events/quests/DailyQuestManager.h"
#include "events/trophies/TrophyManager.h"
#include "frame/SoundSFX.h"
#include "frame/Utils.h"
#include "level/MapData.h"
#include "play/GameMain.h"
#include "play/hud/HudParts.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

constexpr float kScoreCountSeconds = 1.25f;
constexpr float kStarSeconds = 0.5f;
// Counted from the moment the bar starts to fill: SetReward spends the first second on the bar and
// waits the other 1.8.
constexpr float kBoxesDelaySeconds = 2.8f;
constexpr int kMovesByAd = 3;
constexpr std::array kStarSounds = {SFXIndex::GameClearPopupStar1, SFXIndex::GameClearPopupStar2,
                                    SFXIndex::GameClearPopupStar3};

// A reference into the static m_TempBox, so a value assigned through it outlives the popup.
StageClearPopupClosedAction& ClosedAction() { return AppEventManager::m_TempBox.stageClearedPopupClosedAction; }

}  // namespace

void PopupGameClear::Awake() {
  LevelPopup::Awake();
  TextScore = Find<Text>("Score");
  ObjsStar = FindAll("Star");
  OnClick("Next", {this, &PopupGameClear::OnEventOK});
  OnClick("NextByAd", {this, &PopupGameClear::OnPressNextByAD});
}

void PopupGameClear::OnEnable() {
  object()->SetLocalScale(1);
  LevelPopup::OnEnable();
}

void PopupGameClear::Start() {
  InitializePartyTime();
  LevelPopup::Start();
  InitBg();
}

void PopupGameClear::OnDisable() {
  RemoveStarEffect();
  // The count-up stops its loop after its last frame, so a popup disabled midway has to silence it
  // here.
  GameClearLoopSound.Stop();
}

void PopupGameClear::Init(bool isBonus) {
  _isBonus = isBonus;
  if (isBonus) {
    SetButtonState(false);
  } else {
    _dailyQuestManager->CheckDailyQuestClearAlert(DailyQuestAlertType::InGame);
  }
  ShowRewardBoxProgress(MapData::main->gid);
}

void PopupGameClear::SetButtonState(bool enable) {
  // The flag backs up the buttons' own state, since OnEventOK is also called without a press, by
  // OnNextAdAnswered.
  buttonsEnabled_ = enable;
  for (const char* name : {"Next", "NextByAd", "Close"}) Require<Button>(name)->SetInteractable(enable);
}

void PopupGameClear::InitBg() {
  const bool trophyMode = _trophyManager->IsTrophyMode(nStartLevel);
  ShowBackground(nStartLevel, trophyMode);
  Require("Stars")->SetActive(!trophyMode);
  Require("Cheer")->SetActive(!trophyMode);
  if (trophyMode) StartRoutine(CoTrophyAnimation());
}

Routine PopupGameClear::CoTrophyAnimation() {
  co_await WaitSeconds(0.3f);
  SoundSFX::Play(SFXIndex::GameClearPopupStar3);
  Require("TrophyEffect")->SetActive(true);
}

void PopupGameClear::SetPopupLevelSuccess(int score, int level, int starCount) {
  // The default outcome. OnEventOK later turns it into Next, unless it has become Invite
  // meanwhile.
  ClosedAction() = StageClearPopupClosedAction::Close;
  UIManager::Instance().HideCoinCurrentMenuLayer();
  nStartLevel = level;
  ShowLevelNumber(level);
  StartRoutine(GameClearScoreAnimation(score));
  // starCount is cut to the number of stars found in Awake, so the routines can index ObjsStar
  // without a check: 5 with three stars gives 3.
  StartRoutine(waitGetStarEffect(0.5f, std::min(starCount, static_cast<int>(ObjsStar.size()))));
}

Routine PopupGameClear::GameClearScoreAnimation(int score) {
  if (!TextScore || score <= 0) co_return;
  GameClearLoopSound = SoundSFX::Play(SFXIndex::GameClearPopupScoreCountLoop, true);
  for (float progress = 0; progress < 1; progress += Time::Delta() / kScoreCountSeconds) {
    // Progress follows the frame time, so the count lasts about 1.25 seconds whatever the frame
    // rate; halfway, a score of 9001 shows 4500. The product is a double because a float can't
    // hold every whole number above 16777216.
    TextScore->SetText(Utils::GetCurrencyNumberString(std::floor(score * double{progress})));
    co_await NextFrame();
  }
  // The loop ends before it draws progress 1, so the exact score is written here.
  TextScore->SetText(Utils::GetCurrencyNumberString(score));
  GameClearLoopSound.Stop();
  SoundSFX::Play(SFXIndex::GameClearPopupScoreCountEnd);
}

Routine PopupGameClear::waitGetStarEffect(float delay, int starCount) {
  co_await WaitSeconds(delay);
  RemoveStarEffect();
  for (int star = 0; star < starCount; ++star) {
    ObjsStar[star]->Get<Image>()->SetEnabled(false);
    AddStarEffect("StarLanding", ObjsStar[star]);
    SoundSFX::Play(kStarSounds.at(star), false, 0.25f);
    co_await WaitSeconds(kStarSeconds);
  }
  co_await WaitSeconds(0.667f);
  for (int star = 0; star < starCount; ++star) {
    ObjsStar[star]->DestroyChildren();
    ObjsStar[star]->Get<Image>()->SetEnabled(true);
  }
  StartRoutine(waitIdleStarEffect(0.1f, starCount));
  StartRoutine(SetReward());
}

Routine PopupGameClear::waitIdleStarEffect(float delay, int starCount) {
  co_await WaitSeconds(delay);
  CreateStarIdleEffect(starCount);
}

void PopupGameClear::CreateStarIdleEffect(int starCount) {
  RemoveStarEffect();
  for (int star = 0; star < starCount; ++star) AddStarEffect("StarGlitter", ObjsStar[star]);
}

// Switches off the star objects themselves, not just their effects. AddStarEffect turns a star on
// again, so those that were not earned stay hidden.
void PopupGameClear::RemoveStarEffect() {
  for (const auto& star : ObjsStar) SetActive(star, false);
}

void PopupGameClear::AddStarEffect(std::string_view templateName, Ref<SceneObject> star) {
  star->SetActive(true);
  starEffects_.push_back(Instantiate(templateName, star));
  ActiveObjGetStarEff(_isActiveGetEffStar);
}

void PopupGameClear::ActiveObjGetStarEff(bool isActive) {
  _isActiveGetEffStar = isActive;
  // Any other popup over this one must cover them too.
  const bool inFront = isActive && PopupManager::Instance().CurrentPopup == this;
  for (const auto& effect : starEffects_) {
    // Entries stay in the list after DestroyChildren has removed their effects, so each is tested
    // before use.
    if (effect) effect->SetSortingOrder(inFront ? 3 : 0);
  }
}

Routine PopupGameClear::SetReward() {
  if (_trophyManager->IsTrophyMode(nStartLevel)) co_return;
  // Levels count from 1 within a box: level kLevelsPerRewardBox gives a full bar, and the level
  // after it gives 1, not 0.
  const int cleared = (nStartLevel - 1) % kLevelsPerRewardBox + 1;
  const auto bar = Require<Slider>("RewardBar");
  const float share = static_cast<float>(cleared) / kLevelsPerRewardBox;
  co_await Tweens::Value(bar, bar->Value(), share, 1, [bar](float value) { bar->SetValue(value); });
  SetRewardBoxCount(cleared);
  if (!_isBonus) co_return;
  Require<Animator>("RewardGift")->Play("Box");
  co_await WaitSeconds(kBoxesDelaySeconds - 1);
  OpenRewardBoxes();
}

void PopupGameClear::OpenRewardBoxes() {
  PlayerDataManager::Instance().isBonusLevelClear = false;
  _dailyQuestManager->SetQuestProgressValue(DailyQuestType::HardModeReward, 1);
  PopupManager::Instance().Open(PopupType::PopupBonusLevelClearReward,
                                {.enableBackCloseButton = false, .enableOverlapPopup = true, .disableBackKey = true});
  // Checked again now that another popup has been opened, so that the effects can drop from order
  // 3 to 0.
  ActiveObjGetStarEff(_isActiveGetEffStar);
  SetButtonState(true);
}

void PopupGameClear::MovePartyTimeGauge() {
  if (!_partyGauge) return;
  const int current = _partyTimeManager->GetCurrentGoalCount();
  const int next = _partyTimeManager->IsCurrentGoalCountMax() ? _partyTimeManager->GetMaxGoalCount() : current + 1;
  // Both counts are captured by value, so the store below can't change what the gauge draws. With
  // 4 reached it runs from 4 to 5; at the maximum the target stays at the maximum.
  SlideGaugeIn({this, [this, current, next] { _partyGauge->UpdateSlider(current, next); }});
  _partyTimeManager->SetCurrentGoalCount(next);
}

void PopupGameClear::OnEventOK() {
  if (!buttonsEnabled_) return;
  CloseCommon();
  LevelPopup::OnEventOK();
  if (ClosedAction() != StageClearPopupClosedAction::Invite) ClosedAction() = StageClearPopupClosedAction::Next;
  AppEventManager::Instance().SendAppEventPopupLevelCleared();
  UIManager::Instance().HideCoinCurrentMenuLayer();
}

void PopupGameClear::OnEventClose() {
  if (!buttonsEnabled_) return;
  CloseCommon();
  if (ClosedAction() != StageClearPopupClosedAction::None) AppEventManager::Instance().SendAppEventPopupLevelCleared();
  LevelPopup::OnEventClose();
  UIManager::Instance().HideCoinCurrentMenuLayer();
}

void PopupGameClear::OnPressNextByAD() {
  if (!buttonsEnabled_) return;
  AdNetworkManager::Instance().ShowRewardAd(AdsEventType::LevelStartFreeMove, AdAccessedBy::Level_Result_Popup,
                                            {this, &PopupGameClear::OnNextAdAnswered});
}

void PopupGameClear::OnNextAdAnswered(bool rewarded) {
  constexpr AdAccessedBy kPlace = AdAccessedBy::Level_Result_Popup;
  AppEventManager& reports = AppEventManager::Instance();
  if (!rewarded) return reports.SendAppEventRewardAdCanceled(kPlace);
  // Set before OnEventOK, which begins to leave the level. What follows that call uses locals and
  // singletons, not members, as the popup may be closed by then.
  GameMain::rewardMove3ByADStart = true;
  OnEventOK();
  const int coins = PlayerDataManager::Instance().Coin;
  reports.SendAppEventAdCompleted(coins, coins, AdRewardType::StartMove3, kMovesByAd, kPlace);
  reports.SendAppEventAdCompleteSimple(kPlace);
}

}  // namespace Fizzgrove
