/*
 * Brings a level from its map data to a running session. StartProto makes the map the shared
 * MapData::main, asks the server for a game key, builds the board, starts the session's routines,
 * sets moves and HUD, and opens the start banner over the intro. CompleteGameStart arms the timed
 * boosters and reports the start. The move count is the level's own, corrected by the player's
 * streak and by the party event. Most steps read MapData::main, so it has to be set before them.
 */
#include <limits>

#include "analytics/AppEventManager.h"
#include "data/CurrentLevelCache.h"
#include "data/PlayerDataManager.h"
#include "events/party/IPartyTimeManager.h"
#include "events/trophies/TrophyManager.h"
#include "frame/GlobalSetting.h"
#include "frame/SoundSFX.h"
#include "frame/scenes/SceneType.h"
#include "level/difficulty/DynamicDifficultyDirector.h"
#include "level/difficulty/DynamicDifficultyDirectorConfig.h"
#include "net/NetRequests.h"
#include "net/ServerDataTable.h"
#include "play/GameMain.h"
#include "play/controller/BoardQueries.h"
#include "play/effects/AnimationController.h"
#include "play/hud/CPanelGameUI.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {

namespace {

// Pairs a goal mode with its opening jingle; seconds is how long the music waits after the jingle
// has started.
struct Intro {
  GoalTarget mode;
  SFXIndex sound;
  float seconds;
};

// A mode that is not listed has no jingle, and its music starts without a delay.
constexpr Intro kIntros[] = {
    {GoalTarget::Score, SFXIndex::GameStartGoalTargetNormal, 3.6f},
    {GoalTarget::BringDown, SFXIndex::GameStartGoalTargetBringDown, 3.6f},
    {GoalTarget::Marzipath, SFXIndex::GameStartGoalTargetMarzipath, 3.6f},
    {GoalTarget::RescueVS, SFXIndex::GameStartGoalTargetVS, 4.366f},
    {GoalTarget::RescueGingerMan, SFXIndex::GameStartGoalTargetGingerman, 4.366f},
    {GoalTarget::Jelly, SFXIndex::GameStartGoalTargetJelly, 2.7f},
    {GoalTarget::Digging, SFXIndex::GameStartGoalTargetDigging, 2.7f},
};

constexpr float kRoadViewHeight = 1320;  // Further back than usual, to show the gates beside the board.
constexpr float kBoardStartScale = 0.7f;
constexpr float kBoardScaleInSeconds = 0.8f;
constexpr float kBoardScaleInDelaySeconds = 0.1f;

std::string NewSessionId() {
  // The two numbers are joined without a separator, so the id is not meant to be split again. The
  // random part keeps ids made on the same tick apart.
  return fmt::format("{}{}", Clock::Now().Ticks(), Random::Services().Range(0, std::numeric_limits<int>::max()));
}

void ArmTimedPreBoosters(PlayerDataManager& player) {
  for (const BoosterType type : PlayerDataManager::enablePreBoosterIndexes) {
    // Less than one unit of time left counts as expired. Flags are only ever set here, so a
    // booster armed in another way stays armed.
    if (player.GetBoosterLeftTime(type) < 1) continue;
    const int slot = PlayerDataManager::GetPreBoosterIndex(type);
    player.runPreBooster[slot] = player.isPreBoosterTime[slot] = true;
  }
}

// The first row whose range holds the level, or null.
template <class Row>
const Row* RowOfLevel(const std::map<int, Row>& table, int level) {
  for (const auto& [key, row] : table) {
    // Both ends belong to the range, so a row from 10 to 20 holds level 20. Rows are tried in key
    // order, which decides between overlapping ranges. The pointer leads into the table and is
    // good only as long as the row stays there.
    if (row.min_level <= level && level <= row.max_level) return &row;
  }
  return nullptr;
}

// The last value also serves every index beyond the list.
template <size_t kCount>
int ValueOrLast(const std::array<int, kCount>& values, int index) {
  // With 11 values, index 10 and index 14 both give the last one. A negative index gives the last
  // one too, so callers must not pass a count of 0 less 1.
  return index >= 0 && index < std::ssize(values) ? values[index] : values.back();
}

}  // namespace

void GameMain::CompleteGameStart() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  // Comes first because the start event below reports runPreBooster.
  ArmTimedPreBoosters(player);

  AppEventTempBox& box = AppEventManager::m_TempBox;
  ++box.sessionGamePlayCount;
  box.SessionId = NewSessionId();

  const int gid = MapData::main->gid;
  const Inject<TrophyManager> trophies;
  if (trophies->IsTrophyMode(gid)) {
    AppEventManager::Instance().SendAppEventTrophyLevelStart(gid, box.SessionId, trophies->IsClearedTrophyLevel(gid));
    return;
  }
  // The last argument is true for a level below the player's current one, that is, for a replay.
  AppEventManager::Instance().SendAppEventLevelStart(
      gid, box.prevGamePlayCount, box.prevGameClearCount, box.prevGameFailCount, box.prevGameStar,
      box.prevGameBestScore, Inject<IPartyTimeManager>()->IsEventOn(), box.SessionId, player.runPreBooster[0],
      player.runPreBooster[1], player.runPreBooster[2], gid < player.CurrentLevelNo);
}

void GameMain::StartProto(int level) {
  StartProto(std::make_shared<MapData>(level, trophyManager_->IsTrophyMode(level)));
}

void GameMain::StartProto(std::shared_ptr<MapData> mapData) {
  MapData::main = mapData;
  mapData->currentBoardDataIndex = mapData->currentLineDataIndex = 0;
  // Sent before SetUpMovesAndHud changes moveCount, so the log holds the level's moves without the
  // balance.
  NetRequestLevelClearRateLog::RequestLevelStart(mapData->gid, GetConvertLogPrevBooster(), mapData->moveCount,
                                                 GlobalSetting::MapVersion, &GameMain::OnStartCompleteServer);
  // StopAllRoutines can cut PopupFiveMoveMore off before it clears this flag, and the next loss
  // would then open no popup.
  isRecvLevelFailBonus = false;
  // Already behind the banner: the board must not be judged dead, nor touched, before its parts have moved.
  isFirstBoardSetting = true;
  AppEventManager::m_TempBox.InitGamePlay();

  // An orthographic size is half the visible height, so 1320 becomes 660.
  if (IsMode(GoalTarget::Marzipath)) GameEffectCamera->SetOrthographicSize(kRoadViewHeight / 2);
  BoardManager::main->StartBoard();
  // Stops every running routine of this object, so it must come before PlayIntro, whose delayed
  // music would be stopped with the rest.
  StartSession(mapData->target);
  SetUpMovesAndHud();

  if (IsTestPlay()) {
    // A test play has no banner to close, so what its closing would set off is called directly.
    ProcessAfterOnMessageStartCompleted();
  } else {
    PopupManager::Instance().Open(
        PopupType::PopupGameMessageStart,
        {.actionCloseEvent = {this, &GameMain::OnMessageStartCompleted}, .enableBlocking = false});
  }
  PlayIntro();
  AppEventManager::Instance().SendAppEventTimeSpent(SceneType::Lobby, mapData->gid);
  CurrentLevelCache::Reset();

  isGameEnd = false;
  CheckPartyTimeEvent();
  // Built anew for each level, since it works on the chip generator of the current board.
  difficultyDirector_ = std::make_shared<DynamicDifficultyDirector>(mapData->CurrentMapBoardData()->ChipGenerator,
                                                                    DynamicDifficultyDirectorConfig::GetInstance());
}

void GameMain::SetUpMovesAndHud() {
  MapData& level = *MapData::main;
  // The editor goes on with this very model, and would save the balance as the level's own moves.
  if (!IsTestPlay()) level.moveCount += DynamicBalanc();
  // With 20 moves, a balance of 2 and a party decrease of 3, the model holds 22 and play starts
  // with 19. The party decrease never enters the model.
  SetMoveCount(level.moveCount - GetPartyTimeMove());
  // Read back from moveCount because SetMoveCount may have raised a negative value to 0.
  initialMoves_ = moveCount;
  CPanelGameUI::Instance()->Reset(0, moveCount, level.scorePoint, level.collectBlocks, level.gid);
}

// The HUD slides in, the board grows into place, and the mode's jingle leads into the music.
void GameMain::PlayIntro() {
  CPanelGameUI::Instance()->ShowUITween();

  doingStartCameraTween = true;
  // From makes 0.7 the starting scale and the group's present scale the end. With delay and growth
  // the flag is cleared after about 0.9 seconds.
  Tweens::Scale(BoardManager::main->slotGroup, kBoardStartScale, kBoardScaleInSeconds)
      .From()
      .SetDelay(kBoardScaleInDelaySeconds)
      .OnComplete({this, [this] { doingStartCameraTween = false; }});

  Audio::StopMusic();
  const auto intro = std::ranges::find(kIntros, MapData::main->target, &Intro::mode);
  const bool hasIntro = intro != std::end(kIntros);
  if (hasIntro) SoundSFX::Play(intro->sound);
  StartRoutine(SoundConnectDelay(hasIntro ? intro->seconds : 0));
}

void GameMain::StartSession(GoalTarget sessionType, int) {
  // Without these two stops a restarted level would have two sets of loops working on one board.
  LevelRoutines::KillAll();
  StopAllRoutines();
  if (sessionType != GoalTarget::Jelly) Slot::isFirstJellyComplete = true;

  StartRoutine(GamePlaySession());
  if (sessionType == GoalTarget::Marzipath) StartRoutine(MarzipathRoutine());
  StartRoutine(ShowingHintRoutine());
  LevelRoutines::Run(this, FindingSolutionsRoutine());
  // ShowHint keeps a bestMove that is already set, so one left from an earlier level would be
  // hinted on the new board.
  bestMove.reset();
  AnimationController::Instance().ProcessAnimation();
}

std::string GameMain::GetConvertLogPrevBooster() {
  std::string flags;
  // Pre-boosters on, off, on give "101", in slot order.
  for (const bool runs : PlayerDataManager::Instance().runPreBooster) flags += runs ? '1' : '0';
  return flags;
}

void GameMain::OnStartCompleteServer(const ResPacketLevelClearRateLog* res) {
  // A missing reply, or one without m_PLAY, leaves Game_key as it was.
  if (res && res->m_PLAY) Game_key = res->m_PLAY->game_key;
}

int GameMain::DynamicBalanc() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  // Replays and players outside the test group get no correction.
  if (MapData::main->gid != player.CurrentLevelNo || !player.Get2X2AB_Test()) return 0;

  const ServerDataTable& tables = ServerDataTable::Instance();
  if (player.lastLevelStreakClearCount >= 1) {
    const auto* row = RowOfLevel(tables.m_dicTableDynamicSuc, player.CurrentLevelNo);
    // Wins make the level harder: a streak of 3 looks up suc_3 and returns it negated.
    // StoreStreaks keeps one of the two streaks at 0, so wins can be asked for first.
    return row ? -GetSucValue(player.lastLevelStreakClearCount, *row) : 0;
  }
  const auto* row = RowOfLevel(tables.m_dicTableDynamicTry, player.CurrentLevelNo);
  return row ? GetTryValue(player.lastLevelStreakFailCount, *row) : 0;
}

int GameMain::GetTryValue(int idx, const PacketDataSpecDynamicTry& row) {
  // The index is the number of losses itself: 0 reads try_0, and 10 or more read try_10.
  return ValueOrLast(std::array{row.try_0, row.try_1, row.try_2, row.try_3, row.try_4, row.try_5, row.try_6, row.try_7,
                                row.try_8, row.try_9, row.try_10},
                     idx);
}

int GameMain::GetSucValue(int idx, const PacketDataSpecDynamicSuc& row) {
  // The list starts at suc_1, hence idx - 1: a streak of 1 reads index 0 and one of 12 reads
  // suc_10. The caller makes sure that idx is at least 1.
  return ValueOrLast(std::array{row.suc_1, row.suc_2, row.suc_3, row.suc_4, row.suc_5, row.suc_6, row.suc_7, row.suc_8,
                                row.suc_9, row.suc_10},
                     idx - 1);
}

int GameMain::GetPartyTimeMove() { return partyTimeManager_->GetLevelStartMoveDecreaseCount(); }

void GameMain::CheckPartyTimeEvent() {
  if (partyTimeManager_->IsEventOn()) CPanelGameUI::Instance()->RunPartyEventBooster();
}

Routine GameMain::SoundConnectDelay(float delay) {
  co_await WaitSeconds(delay);
  PlayGameBGM();
}

void GameMain::PlayGameBGM() { Audio::PlayMusic("BGM"); }

}  // namespace Fizzgrove
