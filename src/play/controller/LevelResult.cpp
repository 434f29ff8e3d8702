/*
 * Settles a level as won or lost, keeps the streaks and sends the reports. A win stops play in
 * ResultGameWin and starts the festival; PopupOpenWin then reports and records it. A loss runs
 * from ResultGameLose through PopupFiveMoveMore to a game over popup, and closing that popup calls
 * PopupOpenLose, which makes the defeat final. Both ways meet in DoGameResultProcess. The flags
 * isGameResult, isRecvLevelFailBonus and isWinReported_ keep a repeated call from settling the
 * same result twice.
 */
#include "analytics/AppEventManager.h"
#include "analytics/AttributionManager.h"
#include "data/CurrentLevelCache.h"
#include "data/LocalDataString.h"
#include "data/PlayerDataManager.h"
#include "events/trophies/TrophyManager.h"
#include "frame/GameEvents.h"
#include "frame/IGameEventManager.h"
#include "frame/SoundSFX.h"
#include "frame/scenes/SceneControlManager.h"
#include "level/MapData.h"
#include "lobby/LobbyDataManager.h"
#include "net/NetRequests.h"
#include "play/GameMain.h"
#include "play/hud/CPanelGameUI.h"
#include "play/popups/PopupGameFail.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {

namespace {

// The slots below this one are left out of the string that GetIngameUseBooster builds.
constexpr int kFirstInLevelBoosterSlot = 3;
constexpr float kAfterConsolationSeconds = 0.3f;

// Both result methods ask this before they touch the stored streaks, so replaying an older level
// changes neither.
bool IsFrontierLevel() { return MapData::main->gid == PlayerDataManager::Instance().CurrentLevelNo; }

// Wins and losses are stored as a pair because one ends the other: callers pass 0 for the side
// that was broken. Player data and Prefs must agree; DynamicBalanc reads the former when it
// adjusts the moves of a level.
void StoreStreaks(int wins, int losses) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.lastLevelStreakClearCount = wins;
  player.lastLevelStreakFailCount = losses;
  Prefs::Protected().SetInt("lastLevelStreakClearCount", wins);
  Prefs::Protected().SetInt("lastLevelStreakFailCount", losses);
}

// Kept apart from StoreStreaks: this streak serves the reports and also counts losses on replayed
// levels.
void StoreReportedFailStreak(int count) {
  AppEventManager::m_TempBox.countFailStreak = count;
  Prefs::Plain().SetInt("CountFailStreak", count);
}

// The specials left on the board to make a continue worth its price.
std::vector<int> ConsolationBuffs(int lossesInARow) {
  // The higher limit is tested first, as 6 would also pass the test for 3. Up to 2 losses give
  // nothing, 3 to 5 give two bombs, and 6 or more add one kBuffHBomb and one kBuffVBomb.
  if (lossesInARow >= 6) return {GameMain::kBuffBomb, GameMain::kBuffBomb, GameMain::kBuffHBomb, GameMain::kBuffVBomb};
  if (lossesInARow >= 3) return {GameMain::kBuffBomb, GameMain::kBuffBomb};
  return {};
}

// A value for each goal of the level, in the order of the kinds.
template <class T>
std::array<T, MapData::MaxCollect> PerGoal(const GoalCounts& goals, auto valueOf) {
  std::array<T, MapData::MaxCollect> values{};
  size_t next = 0;
  for (int kind = 0; kind < kCollectBlockTypeCount && next < values.size(); ++kind) {
    // Goals are packed to the front: if kinds 2 and 5 are the only goals, their values land at 0
    // and 1 and the other slots stay empty or zero. Goals beyond the size of the array are
    // dropped.
    if (goals[kind] > 0) values[next++] = valueOf(static_cast<CollectBlockType>(kind));
  }
  return values;
}

}  // namespace

void GameMain::ResultGameWin() {
  CPanelGameUI::Instance()->SetActiveButtonAdBooster(false);
  if (IsTestPlay()) return BackToMapTool();
  // ResultGameLose tests the same flag, so whichever result comes first shuts out the other while
  // the flag is set.
  if (isGameResult) return;

  SendLevelEndLog(true);
  UIManager::Instance().CancelBooster();
  Audio::StopMusic();
  isPlaying = false;
  isGameResult = true;
  CPanelGameUI::Instance()->HideUITween();
  DoStartSweetFestival();

  if (IsFrontierLevel()) {
    // After 4 wins in a row this stores 5 wins and 0 losses.
    StoreStreaks(SaturatingAdd(PlayerDataManager::Instance().lastLevelStreakClearCount, 1), 0);
    AttributionManager::AppEventLevelClearLog(MapData::main->gid);
  }
  gameEventManager_->Fire(LevelClearEvent{MapData::main->gid});
}

void GameMain::ResultGameLose(GameFailResultReason reason) {
  if (IsTestPlay()) return BackToMapTool();
  if (isGameResult) return;

  UIManager::Instance().CancelBooster();
  SoundSFX::Play(SFXIndex::GameFailPopup);
  isPlaying = false;
  isGameResult = true;
  SendLevelEndLog(false);
  // Must come before PopupFiveMoveMore, which reads this count to choose its buffs: with 2 losses
  // stored, the new one makes 3 and earns two bombs. On a replay the old count is used unchanged.
  if (IsFrontierLevel()) StoreStreaks(0, SaturatingAdd(PlayerDataManager::Instance().lastLevelStreakFailCount, 1));
  StartRoutine(PopupFiveMoveMore(reason));

  const int gid = MapData::main->gid;
  const std::string& sessionId = AppEventManager::m_TempBox.SessionId;
  if (trophyManager_->IsTrophyMode(gid)) {
    AppEventManager::Instance().SendAppEventTrophyOutOfMoves(gid, sessionId, countOfEachTargetCount);
  } else {
    AppEventManager::Instance().SendAppEventOutOfMoves(gid, sessionId, countOfEachTargetCount);
  }
}

Routine GameMain::PopupFiveMoveMore(GameFailResultReason) {
  // One run at a time: exchange sets the flag and returns its old value, so a call made while an
  // earlier one still waits ends here.
  if (std::exchange(isRecvLevelFailBonus, true)) co_return;
  const std::vector<int> buffs = ConsolationBuffs(PlayerDataManager::Instance().lastLevelStreakFailCount);
  // Each buff is awaited before the next starts, and the popup opens only after the last one.
  for (const int buff : buffs) co_await playWithBuffItems(buff);
  if (!buffs.empty()) co_await WaitSeconds(kAfterConsolationSeconds);

  ++AppEventManager::m_TempBox.countFailStreak;
  PopupManager::Instance().Open(GetGameOverPoupupType(),
                                {.enableBackCloseButton = false, .actionCloseEvent = {this, &GameMain::PopupOpenLose}});
  isRecvLevelFailBonus = false;
}

PopupType GameMain::GetGameOverPoupupType() const {
  // A total of exactly 1 still gets the plain popup.
  return isCollectMode && countOfEachTargetCount.Total() > 1 ? PopupType::PopupGameOverCollectInfo
                                                             : PopupType::PopupGameOver;
}

void GameMain::PopupOpenLose() {
  isGameEnd = true;
  UIManager::Instance().HideCoinCurrentMenuLayer();
  PopupGameFail::RememberLevelInPlay();
  AppEventGameFail();
  gameEventManager_->Fire(LevelFailEvent{MapData::main->gid});
  // Comes last because it loads the lobby scene.
  DoGameResultProcess(false);
}

void GameMain::AppEventGameFail() {
  AppEventTempBox& box = AppEventManager::m_TempBox;
  if (PlayerDataManager::Instance().IsFirstSession) box.firstSessionFailCheck = false;
  StoreReportedFailStreak(box.countFailStreak + 1);
  box.didPlayerQuit = 0;
  ReportDefeat(GameFailResultReason::Other);
  if (!box.IsFirstLevelFail) AppEventManager::Instance().SendAppEventFirstTimeLevelFailed(MapData::main->gid);
}

// The reports that a loss and a quit share.
void GameMain::ReportDefeat(GameFailResultReason reason) {
  AppEventTempBox& box = AppEventManager::m_TempBox;
  box.didClearLastPlayedLevel = 0;
  ++box.sessionGameFailCount;

  AppEventManager& reports = AppEventManager::Instance();
  const int gid = MapData::main->gid;
  // ForceQuitProgress passes UserManualQuitButton and AppEventGameFail passes Other, so the same
  // events can tell a quit from a loss.
  const bool isQuit = reason == GameFailResultReason::UserManualQuitButton;
  if (trophyManager_->IsTrophyMode(gid)) {
    reports.SendAppEventTrophyLevelFail(gid, box.SessionId, moveCount, countOfEachTargetCount, isQuit);
  } else {
    reports.SendAppEventLevelFail(gid, StarPoint, score, moveCount, countOfEachTargetCount, box.SessionId, isQuit);
  }
  reports.SendAppEventMISCUnMatchedMove(reason, gid);
  reports.SendAppEventCreateSpecialBlock(gid, false);
  reports.SendAppEventShuffleOccurred(gid, false, shuffleOccurredCount);
}

void GameMain::PopupOpenWin(bool wasFinaleSkipped) {
  // The first call gets through and later ones return, or the win would be counted and reported
  // twice. Reset clears the flag for the next level.
  if (IsTestPlay() || std::exchange(isWinReported_, true)) return;
  SetActive(CPanelGameUI::Instance()->ObjTouchToSkipEndBonusTime, false);

  AppEventTempBox& box = AppEventManager::m_TempBox;
  box.didClearLastPlayedLevel = 1;
  ++box.sessionGameClearCount;

  AppEventManager& reports = AppEventManager::Instance();
  const int gid = MapData::main->gid;
  if (trophyManager_->IsTrophyMode(gid)) {
    reports.SendAppEventTrophyLevelClear(gid, box.SessionId);
  } else {
    reports.SendAppEventLevelClear(gid, EarnedStars(), score, remainMoveCount, box.SessionId, wasFinaleSkipped);
    reports.SendAppEventLevelClearScore(gid, EarnedStars(), score, remainMoveCount);
  }
  reports.SendAppEventCreateSpecialBlock(gid, true);
  reports.SendAppEventMISCUnMatchedMove(GameFailResultReason::Clear, gid);
  reports.SendAppEventShuffleOccurred(gid, true, shuffleOccurredCount);

  StoreReportedFailStreak(0);
  Prefs::Plain().SetInt(LocalDataString::GetString(StringIndex::IsDecreasingLife), 0);
  // A skipped bonus goes on scoring behind the popups, which must show what was recorded.
  recordedScore_ = score;
  recordedStars_ = EarnedStars();
  PlayerDataManager::Instance().UpdateLevelScore(gid, recordedScore_, recordedStars_);
  DoGameResultProcess(true);
}

void GameMain::DoGameResultProcess(bool isSuccess, GameFailResultReason) {
  // From here on OnPressButtonExit refuses to open the quit popup.
  outOfGame = true;
  if (IsTestPlay()) return;
  isSuccess ? OpenPigEvent() : ProcessGameLose();
}

void GameMain::ProcessGameLose() {
  if (IsTestPlay()) return BackToMapTool();
  LobbyDataManager::IsGameFailed = true;
  SceneControlManager::Instance().LoadScene(SceneType::Lobby);
}

// Win, loss and quit all send this log. Game_key comes from the reply to the start request, so
// both ends of a play carry the same key; if no key arrived, the former value goes out.
void GameMain::SendLevelEndLog(bool isClear) {
  NetRequestLevelClearRateLog::RequestLevelClear(
      MapData::main->gid, usedMoveCount, Game_key, isClear, AppEventManager::m_TempBox.IsPay, GetIngameUseBooster(),
      moveCount, GetLeftGoalName(), GetLeftGoalCount(), CurrentLevelCache::CoinMoveCount);
}

std::string GameMain::GetIngameUseBooster() {
  std::string flags;
  // Uses of 2, 0 and 1 in slots 3 to 5 give "101": the string tells whether a booster was used,
  // not how often. The list must hold at least three slots for subspan to be valid.
  for (const int uses : std::span(CurrentLevelCache::UsedBoosterCounts).subspan(kFirstInLevelBoosterSlot)) {
    flags += uses != 0 ? '1' : '0';
  }
  return flags;
}

// The 4 must equal MapData::MaxCollect, the size that PerGoal returns, or this does not compile.
std::array<std::string, 4> GameMain::GetLeftGoalName() const {
  return PerGoal<std::string>(CountOfEachTargetCountOrigionValue, MapDataCollectBlock::CollectBlockTypePrimitive);
}

std::array<int, 4> GameMain::GetLeftGoalCount() const {
  // Goals are chosen by their original counts, as in GetLeftGoalName, so an index means the same
  // goal in both arrays. Choosing by the present count would drop a goal that has reached 0 and
  // shift those after it.
  return PerGoal<int>(CountOfEachTargetCountOrigionValue,
                      [this](CollectBlockType kind) { return countOfEachTargetCountPreValue[kind]; });
}

}  // namespace Fizzgrove
