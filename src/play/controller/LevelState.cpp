/*
 * Keeps the state shared by the whole level: the main instance, score and moves, the limits on
 * sounds and the tests for a quiet board. Update reopens the sound limits each frame, and the
 * setters pass score and moves on to the HUD. Reset returns main to its opening state and needs
 * MapData::main to be set.
 */
#include "data/CurrentLevelCache.h"
#include "data/PlayerDataManager.h"
#include "events/controllers/EventTimeOnController.h"
#include "frame/GamePools.h"
#include "frame/GlobalSetting.h"
#include "frame/SoundSFX.h"
#include "frame/Utils.h"
#include "frame/scenes/SceneControlManager.h"
#include "play/GameMain.h"
#include "play/controller/BoardQueries.h"
#include "play/hud/CPanelGameUI.h"
#include "ui/UIManager.h"

namespace Fizzgrove {

namespace {

constexpr float kSettleSeconds = 0.1f;

}  // namespace

void GameMain::Awake() {
  InjectableBehaviour::Awake();
  main = this;
  GameEffectCamera = Require<Camera>("MainCamera");
  UIGameCamera = Require<Camera>("UICamera");
  eventTimeOnController_ = std::make_shared<EventTimeOnController>();

  PlayerDataManager& player = PlayerDataManager::Instance();
  player._getCollectCnt = player._adContinueCnt = 0;
  CurrentLevelCache::CoinMoveCount = 0;
  CurrentLevelCache::ADMoveCount = 0;
  UIManager::Instance().SetEventSystem(true);
  Application::SetTargetFrameRate(GlobalSetting::LOW_FPS);
}

void GameMain::Update() {
  soundBlockCrushCap_ = soundBlockDropCap_ = false;
  if (watchesRest) WatchRest();
}

void GameMain::SetScore(int value) {
  score = value;
  CPanelGameUI::Instance()->SetTargetScore(score);
}

void GameMain::SetMoveCount(int value) {
  // Taking 5 from 3 moves leaves 0, not -2.
  moveCount = std::max(value, 0);
  CPanelGameUI::Instance()->SetMoveCount(moveCount);
}

Routine GameMain::WaitSettled() {
  // Holds a Ref instead of this, so the wait also ends when the game object is gone.
  return Utils::WaitFor([game = Ref(this)] { return !game || game->CanIWait(); }, kSettleSeconds);
}

Routine GameMain::WaitStill() {
  // Stricter than WaitSettled: wings still in flight also hold it up.
  co_await Utils::WaitFor([this] { return CanIWait() && flyingWingCount == 0; }, kSettleSeconds);
}

// Answers for this moment, without a settling time. StartProto sets isFirstBoardSetting, so a
// board behind the start banner is not at rest.
bool GameMain::IsAtRest() const {
  return CanIWait() && isTurnResultEnd && !isFirstBoardSetting && !isLockDrop && !isConnectedMarzipath &&
         flyingWingCount == 0;
}

void GameMain::PlaySoundBlockRemove() {
  // The exchange returns the old value, so ten blocks removed in one frame make one sound. Drops
  // have their own flag and can sound in the same frame.
  if (!std::exchange(soundBlockCrushCap_, true)) SoundSFX::PlayCap(SFXIndex::BlockRemove);
}

void GameMain::PlaySoundBlockDrop() {
  if (!std::exchange(soundBlockDropCap_, true)) SoundSFX::PlayCap(SFXIndex::BlockDrop);
}

void GameMain::Reset() {
  for (const Ref<Pool> pool : {GamePools::PoolGameEffect(), GamePools::PoolGameBlocks()}) {
    if (pool) pool->DespawnAll();
  }
  // Pooled objects go back first, so that none hanging under slotGroup is destroyed with it.
  // Before the first level there is no board to destroy.
  if (HasBoard()) Destroy(BoardManager::main->slotGroup);

  GameMain& game = *main;
  game.rolling = game.gravity = game.animate = game.matching = 0;
  // ShowingHintRoutine remembers the last eventCount it served, so one running across this reset
  // would stay silent until the count passed its old value; StartSession starts a new one.
  game.eventCount = game.shuffleOrder = game.lastMovementId = game.swapEvent = 0;
  // Written past SetScore, so the HUD keeps the old score until SetUpMovesAndHud resets it.
  game.score = game.shuffleOccurredCount = 0;
  game.isPlaying = game.isTurnResultEnd = game.firstChipGeneration = true;
  game.isGameResult = game.isBonusTime = game.outOfGame = game.isWinReported_ = false;
  game.PauseControl = game.reachedTheTarget = game.IsUseBooster = false;
  game.canMakeChocolateJail = false;  // The pastry bags sit out the opening step.
  game.currentTurn = VSTurn::Player;
  game.countOfEachTargetCount = game.countOfEachTargetCountPreValue = {};
  game.UsedBoosterCount = {};
  game.busyHolders_.clear();
  game.restlessSeconds_ = 0;
  game.SetMoveCount(MapData::main->moveCount);
  ResetBoard();
}

void GameMain::ResetBoard() { main->fillingMilkEffectCount = 0; }

// Judged by the scene the player came from, so it holds for the whole level.
bool GameMain::IsTestPlay() { return SceneControlManager::Instance().OldSceneType == SceneType::MapTool; }

}  // namespace Fizzgrove
