/*
 * Draws one level's ball from the player's progress, the trophy state and the seasonal spin, and
 * leads from a press to the start of the level. UpdateUI sets the level that all later calls rely
 * on. A newly won trophy is held back through LobbyDataManager's flags until
 * CoPlayTrophyEarnAnimation reveals it and clears them.
 */
#include "lobby/map/UILevelBall.h"

#include "data/PlayerDataManager.h"
#include "events/controllers/EventAlertPopupController.h"
#include "events/quests/DailyQuestManager.h"
#include "events/trophies/TrophyManager.h"
#include "events/wheels/SeasonSpinEventData.h"
#include "frame/SoundSFX.h"
#include "level/MapData.h"
#include "lobby/LobbyDataManager.h"
#include "play/hud/HudParts.h"
#include "play/popups/PopupDataGameStart.h"
#include "play/popups/PopupGameStart.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {

void UILevelBall::Awake() {
  InjectableBehaviour::Awake();
  Get<Button>()->onClick.Add({this, &UILevelBall::OnPressLevelBallButton});
}

void UILevelBall::UpdateUI(int level) {
  _level = level;
  object()->name = fmt::format("Ball{}", level);
  const int current = PlayerDataManager::Instance().CurrentLevelNo;
  // With AllLevelCleared set, the current level counts as cleared too, which the comparison alone
  // would not give.
  const bool cleared = PlayerDataManager::Instance().AllLevelCleared || level < current;
  const bool hasTrophies = _trophyManager->GetTrophyState() == TrophyManager::TrophyState::Avaliable;
  const bool won = _trophyManager->IsClearedTrophyLevel(level);
  // True for the ball whose trophy has yet to be revealed. It is drawn as not won, so that the
  // animation does not show a trophy that was already there.
  const bool pending = LobbyDataManager::IsAcquireTrophy && level == LobbyDataManager::LastTrophyChallengeLv;
  const bool trophyBall = hasTrophies && cleared;

  // Exactly one of these three shows: at current level 12, ball 11 is cleared, 12 is current and
  // 13 is locked.
  Require("Cleared")->SetActive(cleared);
  Require("Current")->SetActive(!cleared && level == current);
  Require("Locked")->SetActive(!cleared && level > current);
  Require("RewardBox")->SetActive(!cleared && IsHardLevel(level));
  Require("Number")->SetActive(!trophyBall);
  Require("TrophyNumber")->SetActive(trophyBall);
  // Marks a cleared level whose trophy is still to be won, and only while the trophy challenge is
  // available.
  Require("TrophyDue")->SetActive(trophyBall && !won);
  for (const char* name : {"Number", "TrophyNumber"}) Require<Text>(name)->SetNumber(level);
  ShowTrophy(won && hasTrophies && !pending);
  ShowSeasonMark(current);
}

void UILevelBall::ShowTrophy(bool won) {
  Require("TrophyWon")->SetActive(won);
  Require("TrophyNotWon")->SetActive(!won);
}

void UILevelBall::ShowSeasonMark(int currentLevel) {
  const SeasonSpinEvent season = _seasonSpinEventData->GetCurrentEvent();
  const auto mark = Require<Image>("SeasonMark");
  SetActive(mark, season != SeasonSpinEvent::None && SeasonSpinEventData::IsRewardableLevel(_level, currentLevel));
  mark->SetSprite(fmt::format("events/{}", EnumName<0, 3>(season)));
}

void UILevelBall::OnPressLevelBallButton() {
  // The current level itself passes this test; only levels beyond it ignore the press.
  if (PlayerDataManager::Instance().CurrentLevelNo < _level) return;
  SoundSFX::Play(SFXIndex::ButtonClick);
  // The shared map is replaced on the press itself, before the popup is added and not in
  // GameStart, which the popup gets as its action.
  MapData::main = std::make_shared<MapData>(_level, _trophyManager->IsTrophyMode(_level));
  EventAlertPopupController().Refresh();
  PopupManager::Instance().Add(PopupType::PopupGameStart, {.enableBackCloseButton = false,
                                                           .actionEvent = {this, &UILevelBall::GameStart},
                                                           .data = std::make_shared<PopupDataGameStart>(_level)});
}

void UILevelBall::GameStart() { PopupGameStart::LoadLevel(_level); }

Routine UILevelBall::CoPlayTrophyEarnAnimation(Ref<UILevelBall> ball) {
  co_await WaitSeconds(0.5f);
  // Checked after the wait, because the strip may fold and destroy the ball during that half
  // second.
  if (ball) {
    SoundSFX::Play(SFXIndex::RainbowBombStart);
    ball->ShowTrophy(true);
    ball->Get<Animator>()->Play("anim_levelball_trophy");
  }
  // Lowered whether or not there was a ball; otherwise UpdateUI would go on drawing this level's
  // trophy as not won.
  LobbyDataManager::IsAcquireTrophy = false;
  co_await WaitSeconds(1.5f);
  Inject<DailyQuestManager>()->CheckDailyQuestClearAlert(DailyQuestAlertType::Trophy);
  // Reads and clears the flag in one step, so that the master popup opens once for each time it is
  // raised.
  if (std::exchange(LobbyDataManager::IsAllAcquireTrophy, false))
    PopupManager::Instance().Open(PopupType::PopUpTrophyMaster);
}

}  // namespace Fizzgrove
