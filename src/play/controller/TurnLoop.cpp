/*
 * Runs a level from turn to turn and decides when it is won or lost. GamePlaySession is the
 * long-lived watcher, while TurnEnd starts waitPlayResult for each move, which lets the board
 * settle and then gives the obstacles their turn. The two meet through shared flags and counters:
 * isPlaying, isGameResult, waitContinue, moveCount and the goal counts. Since the board can change
 * during any wait, the routines test these again after waiting. Boosters take a shorter path that
 * costs no move.
 */
#include "analytics/AppEventManager.h"
#include "analytics/InGameEventAnalyticsManager.h"
#include "board/BusyHold.h"
#include "board/ContentAssistant.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/SoundSFX.h"
#include "frame/Utils.h"
#include "level/difficulty/DynamicDifficultyDirector.h"
#include "play/GameMain.h"
#include "play/controller/BoardPause.h"
#include "play/controller/BoardQueries.h"
#include "play/hud/CPanelGameUI.h"

namespace Fizzgrove {

namespace {

constexpr float kRestSeconds = 0.1f;
constexpr int kFewMoves = 5;  // The player is warned, and offered the ad booster again.
constexpr int kMovesUntilAdBoosterHides = 3;
constexpr int kExtraMoves = 5;
constexpr float kPartyBannerSeconds = 2;
constexpr float kFinaleSeconds = 2.2f;
constexpr int kFinaleCellsBelowCentre = 4;

// Tells whether cells or crows may change place in this step, in which case the board has to be
// still before the step begins.
bool RearrangesItself(const BoardManager& board) {
  return !board.listRailStartSlot.empty() || !board.boardData->listMovingSlot.empty() ||
         !board.boardData->listRotationSlot.empty() || !board.listCrowBlock.empty();
}

// False when the catalogue has no fireworks.
bool ShowFinale() {
  // Placed four cells below the middle of the slot group, but centred on the camera horizontally.
  // The object is removed after 2.2 seconds, slightly later than the 2 second party banner.
  const float y = BoardManager::main->slotGroup->Position().y - kFinaleCellsBelowCentre * BoardManager::slotoffset;
  const Ref<SceneObject> finale =
      ContentAssistant::main->GetItem("Eff_Finale", {Camera::Main()->object()->Position().x, y});
  Destroy(finale, kFinaleSeconds);
  return static_cast<bool>(finale);
}

}  // namespace

// Must run before the first IsGameSuccess, which reads the counts filled in here. If a kind is
// listed twice, the later count replaces the earlier one.
void GameMain::SetUpGoals() {
  targetBringDownCount = targetBringDownRemainCount;
  GoalCounts goals{};
  for (const MapDataCollectBlock& goal : MapData::main->collectBlocks) {
    const CollectBlockType kind = goal.GetCollectBlockType();
    if (kind == CollectBlockType::Null || goal.count <= 0) continue;
    goals[kind] = goal.count;
    // Both kinds share one pair of bring-down counters, so the goal listed last sets them.
    if (kind == CollectBlockType::BringDown || kind == CollectBlockType::OreoCracker) {
      targetBringDownRemainCount = targetBringDownCount = goal.count;
    }
  }
  // All three sets start equal. The first two are the ones IsGameSuccess compares with zero.
  countOfEachTargetCount = countOfEachTargetCountPreValue = CountOfEachTargetCountOrigionValue = goals;
  // Without this flag, a level with no goals would count as won at once, because all its counts
  // are zero.
  isCollectMode = goals.Total() > 0;
  AppEventManager::m_TempBox.SetTotalCollectCount(goals);
}

// Watches the board between turns: declares the win or the end of the moves, and has a dead board shuffled.
Routine GameMain::GamePlaySession() {
  SetUpGoals();
  ActiveNumberChocolate(1);
  for (;;) {
    co_await WaitUntil([this] { return isPlaying && CanIWait() && completeBombCandyFactory; });
    if (IsGameSuccess(true)) break;

    co_await Utils::WaitFor([this] { return IsAtRest(); }, kRestSeconds);
    // The wait may have let a cascade finish the goals or end play, so the loop starts over and
    // its first check handles either case.
    if (!isPlaying || IsGameSuccess(true)) continue;

    if (moveCount <= 0) {
      // Some goal pieces set off a moment after their block has gone.
      co_await Utils::WaitFor([this] { return IsAtRest() && IsCompletedThrowCollectItem(); }, throwFlyingTime);
      // Moves may have been added during the wait, for instance by AddExtraMoves, and then the
      // level is not lost.
      if (!isPlaying || moveCount > 0 || IsGameSuccess(true)) continue;
      InGameEventAnalyticsManager::Instance().OnMatchSolutionEndEvent();
      // The reason depends on the first star's score: reaching it means only the goals were
      // missed.
      ResultGameLose(score >= MapData::main->scorePoint[0] ? GameFailResultReason::MissionFailed
                                                           : GameFailResultReason::ScoreNoStar);
      waitContinue = true;
      // Sleeps until Continue or AddExtraMoves clears the flag. The loop then goes round again,
      // and with no moves left it would declare the loss once more.
      co_await WaitWhile([this] { return waitContinue; });
    } else if (eventCount > shuffleOrder) {
      // Shuffle copies eventCount into shuffleOrder once it has examined the board, so an
      // unchanged board is not searched again.
      co_await Shuffle(false);
    }
  }
  // The loop ends on the early counts, but the win is declared only when the other set has reached
  // zero too.
  co_await WaitUntil([this] { return IsGameSuccess(false); });
  InGameEventAnalyticsManager::Instance().OnMatchSolutionEndEvent();
  ResultGameWin();
}

// Clears the combo and readies the moving and rotating parts for the coming turn. It also runs at
// the end of a booster's turn.
void GameMain::TurnStart() {
  ComboCount = 0;
  MapBoardData& board = *BoardManager::main->boardData;
  for (MapDataMovingSlot& part : board.listMovingSlot) part.TurnStartGamePlay();
  for (MapDataRotationSlot& part : board.listRotationSlot) part.TurnStartGamePlay();
  BoardManager::main->RemoveTutorialOutlineEffect();
}

void GameMain::TurnEnd(bool) {
  bestMove.reset();
  // Stays false until waitPlayResult has finished, which keeps the milk road from moving on to its
  // next board in the middle of a turn.
  isTurnResultEnd = false;
  SetMoveCount(moveCount - 1);
  ++usedMoveCount;
  // Both tests are for equality, so the button changes at the move that hits the number and is not
  // set again on each later one.
  if (++AppEventManager::m_TempBox.UsedMoveCount == kMovesUntilAdBoosterHides) {
    CPanelGameUI::Instance()->SetActiveButtonAdBooster(false);
  } else if (moveCount == kFewMoves) {
    CPanelGameUI::Instance()->SetActiveButtonAdBooster(true);
  }
  StartRoutine(waitPlayResult());
}

void GameMain::TurnEndAfterUsingBooster() {
  bestMove.reset();
  BoardManager::main->RemoveTutorialOutlineEffect();
  StartRoutine(waitPlayResultAfterUsingBooster(false));
}

// Runs the obstacles' turn once the player's move has played out.
Routine GameMain::waitPlayResult() {
  co_await NextFrame();
  co_await WaitSettled();
  // The obstacles get no turn when the move has ended the level or completed the road.
  if (!isGameResult && !isConnectedMarzipath && !IsGameSuccess(true)) {
    co_await DoBombCandyFactory();
    co_await waitDynamicBoard(false, 0);
    if (!isGameResult && moveCount == kFewMoves) co_await ShowTextEffect(SpawnStringEffectType::TextEffect5Move);
  }
  InGameEventAnalyticsManager::Instance().OnMatchSolutionEndEvent();
  isTurnResultEnd = true;
  difficultyDirector_->OnMoveFinished(GetRemainingMovesRatio(), GetRemainingCollectBlockRatio());
}

// Unlike waitPlayResult, this goes straight to the common step, so pastry bags and slimes do not
// act and ObsPauseTurnCount is not used up.
Routine GameMain::waitPlayResultAfterUsingBooster(bool firstMove) {
  if (!isGameResult && !isConnectedMarzipath) {
    isTurnResultEnd = false;
    co_await NextFrame();
    co_await WaitSettled();
    co_await DoBombCandyFactory();
    co_await waitDynamicBoardCommon(firstMove);
  }
  isTurnResultEnd = true;
  EventCounter();
  TurnStart();
}

Routine GameMain::waitDynamicBoard(bool firstMove, float delayTime) {
  co_await WaitUntil([] { return Slot::isFirstJellyComplete; });
  if (delayTime > 0) {
    co_await WaitSeconds(delayTime);
    // After a delay, play is switched on unless the game already has a result. With a delay of
    // zero, isPlaying is left alone.
    isPlaying = !isGameResult;
  }
  isTurnResultEnd = false;
  // A paused turn skips the whole step, moving parts included, and uses up one of the pauses. With
  // a count of 2, the obstacles act again on the third call.
  if (ObsPauseTurnCount > 0) {
    --ObsPauseTurnCount;
  } else if (!isGameResult && !isConnectedMarzipath) {
    co_await waitDynamicBoardCommon(firstMove);
    if (!BoardManager::main->listPastryBag.empty()) co_await DoShotPastryBag();
    if (!BoardManager::main->listSlime.empty()) co_await DoBreedingSlime();
  }
  EventCounter();
}

// The opening step (`moveBoardForce`) moves every moving and rotating part, and leaves the rails and the crows alone.
Routine GameMain::waitDynamicBoardCommon(bool moveBoardForce) {
  co_await WaitUntil([this] { return completeBombCandyFactory; });
  const Ref<BoardManager> board = BoardManager::main;
  // A wing must not land on a cell that is travelling.
  if (RearrangesItself(*board)) co_await WaitStill();
  // Checked again because the cascades during the waits may have completed the road or ended the
  // game.
  if (isConnectedMarzipath || isGameResult) co_return;

  // Each kind of movement is awaited before the next starts, so two of them never shift cells at
  // the same time.
  if (!moveBoardForce && !board->listRailStartSlot.empty()) co_await DoMoveRailBoard();
  if (!board->boardData->listMovingSlot.empty()) co_await DoMoveBoard(moveBoardForce);
  if (!board->boardData->listRotationSlot.empty()) co_await DoRotationBoard(moveBoardForce);
  if (!moveBoardForce && !board->listCrowBlock.empty()) co_await DoMoveCrow();
  if (IsMode(GoalTarget::Digging)) co_await ScrollDigBoard();
  SetBestMovesNull();
}

// The cascades that follow a scroll may dig far enough for the next one.
Routine GameMain::ScrollDigBoard() {
  for (;;) {
    co_await WaitStill();
    if (isGameResult || IsGameSuccess(true) || !CheckDiggingCondition()) co_return;
    // Lives in the loop body, so the pause is lifted before the next round waits for the cascades.
    const BoardPause pause(BoardPause::kFreeze);
    co_await BoardManager::main->ProcessDigMoveNextLine();
  }
}

Routine GameMain::ShowTextEffect(SpawnStringEffectType effectTextType) {
  if (!HasBoard()) co_return;
  const bool isParty = effectTextType == SpawnStringEffectType::TextEffectSweetParty;
  SoundSFX::Play(SFXIndex::SlidePopupShow);
  SoundSFX::Play(SFXIndex::SlidePopupHide, false, showTextEffectBaseDelayTime);
  if (isParty) SoundSFX::Play(SFXIndex::SweetFestivalStart);
  if (effectTextType == SpawnStringEffectType::TextEffectShuffle) SoundSFX::Play(SFXIndex::Shuffle);

  // Keeps GameMain::animate held until the routine ends, so the board counts as busy while the
  // banner shows.
  const BusyHold banner(&GameMain::animate, fmt::format("the text effect {}", static_cast<int>(effectTextType)));
  // ShowFinale is called only for the party. If it finds no fireworks, the banner keeps the usual
  // time.
  const float seconds = isParty && ShowFinale() ? kPartyBannerSeconds : showTextEffectBaseDelayTime;
  SpawnStringEffect::Show(effectTextType, Camera::Main()->object()->Position(), seconds);
  co_await WaitSeconds(seconds);
  if (isParty) SetActive(CPanelGameUI::Instance()->ObjTouchToSkipEndBonusTime, true);
}

void GameMain::AddExtraMoves() {
  if (!isPlaying) return;
  IncreaseMoveCount(kExtraMoves);
  // Wakes GamePlaySession if it is waiting after the last move.
  waitContinue = false;
}

void GameMain::DoGameContinue() {
  if (outOfGame) return;  // The player has quit while the moves were flying in.
  PlayGameBGM();
  Continue();
}

// Undoes the state of a lost game. GamePlaySession leaves its wait on waitContinue, then needs
// isPlaying before it goes on.
void GameMain::Continue() {
  waitContinue = false;
  isPlaying = true;
  isGameResult = false;
}

// Each call also stores its answer in reachedTheTarget, so that field reflects the latest check
// and the set of counts it asked for.
bool GameMain::IsGameSuccess(bool isPreValueCheck) {
  const GoalCounts& left = isPreValueCheck ? countOfEachTargetCountPreValue : countOfEachTargetCount;
  reachedTheTarget = isCollectMode && std::ranges::all_of(left, [](int count) { return count <= 0; });
  return reachedTheTarget;
}

// Not clamped: 15 moves left of 20 give 0.75, but 22 left would give 1.1. Without a starting count
// the ratio is 1.
float GameMain::GetRemainingMovesRatio() const {
  return initialMoves_ <= 0 ? 1 : static_cast<float>(moveCount) / static_cast<float>(initialMoves_);
}

// Uses the settled counts, not the early ones. Goals of 20 and 10 with 6 pieces left give 0.2, and
// a level without goals gives 0.
float GameMain::GetRemainingCollectBlockRatio() const {
  int total = 0;
  for (const MapDataCollectBlock& goal : MapData::main->collectBlocks) total += goal.count;
  return total <= 0 ? 0 : static_cast<float>(countOfEachTargetCount.Total()) / static_cast<float>(total);
}

}  // namespace Fizzgrove
