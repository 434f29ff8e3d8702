// A goal piece counts twice: in the pending count when it sets off for the HUD, and in the remaining count on arrival.

#include "analytics/InGameEventAnalyticsManager.h"
#include "board/BoardManager.h"
#include "board/ScoreManager.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/GamePools.h"
#include "frame/SoundSFX.h"
#include "frame/Utils.h"
#include "play/GameMain.h"
#include "play/hud/CPanelGameUI.h"

namespace Fizzgrove {

namespace {

constexpr float kFadeSeconds = 0.1f;
constexpr float kPortraitFadeLeadSeconds = 0.3f;  // The fade starts this long before the flight would end.
constexpr float kLandscapeFadeLeadSeconds = 0.2f;
constexpr float kSwellScale = 1.18f;
constexpr float kArrivalScale = 0.5f;
constexpr float kFigureArrivalScale = 0.1f;
constexpr std::string_view kFlightLayer = "UIEffect";

void SwellAndShrink(Ref<SceneObject> piece, CollectBlockType kind, float seconds, float delay) {
  // Kinds up to NormalPurple in the enum's order fly without a change of size.
  if (kind <= CollectBlockType::NormalPurple) return;
  const float arrival = kind == CollectBlockType::RescueGingerMan ? kFigureArrivalScale : kArrivalScale;
  // Growing fills the first half of the flight and shrinking the second. A flight of 0.8 s with no
  // delay swells until 0.4 s and reaches its arrival scale at 0.8 s. The swell is relative to the
  // piece's own scale, the arrival scale is absolute.
  Tweens::Scale(piece, piece->LocalScale() * kSwellScale, seconds / 2).SetDelay(delay);
  Tweens::Scale(piece, arrival, seconds / 2).SetDelay(seconds / 2 + delay);
}

SpawnStringEffectType FlightOfMadeSpecial(CollectBlockType kind, int color) {
  if (kind == CollectBlockType::MakeCandyChip) return SpawnStringEffectType::CollectMakeCandyBlock;
  if (kind == CollectBlockType::MakeRainbowChip) return SpawnStringEffectType::CollectMakeRainbowBlock;
  // The colour is an offset from the red tail, so the tails must stay in colour order in the enum.
  return SpawnStringEffectType::CandyCollectTailRed + color;
}

void LaunchPooledPiece(GameMain& game, CollectBlockType kind, SpawnStringEffectType look, Vec2 from) {
  // Nothing flies once enough pieces are on their way: with 3 remaining and 3 in the air the
  // pending count is 0, and a fourth is ignored.
  if (game.countOfEachTargetCountPreValue[kind] < 1) return;
  game.PrevThrowCollectItem(kind);
  InGameEventAnalyticsManager::Instance().OnObjectivesCollected();
  const Ref<SceneObject> piece = SpawnStringEffect::GetSpawnEffectObject(look);
  if (piece) piece->SetPosition(from);
  // An empty piece is passed on as well, and the goal is then counted at once without a flight.
  game.ThrowCollectItem(piece, kind, 0, GamePools::PoolGameEffect());
}

}  // namespace

void GameMain::PrevThrowCollectItem(CollectBlockType kind) {
  int& pending = countOfEachTargetCountPreValue[kind];
  pending = std::max(pending - 1, 0);
  if (kind == CollectBlockType::ChocolateJail) canMakeChocolateJail = false;
}

float GameMain::CalculateThrowingTime(Vec2 startPos, Vec2 targetPos) {
  // The cube root keeps long flights short: 8 cells take only twice as long as one.
  return throwFlyingTime * std::cbrt(Distance(startPos, targetPos) / BoardManager::slotoffset);
}

void GameMain::ThrowCollectItem(Ref<SceneObject> objThrowItem, CollectBlockType kind, float startDelay,
                                Ref<Pool> pool) {
  if (!objThrowItem) return DecreaseCollect(kind, false, false);

  // Lowered again in WaitCompleteThrowCollectItem, so each path from here on has to start that
  // routine, or the counter stays raised.
  ++throwingCollectItemCount;
  const Ref<CPanelGameUI> hud = CPanelGameUI::Instance();
  const Vec2 target = hud->GetCollectObjectGameCameraPosition(kind);
  const float seconds = CalculateThrowingTime(objThrowItem->Position(), target);
  // A piece that is no goal is removed after the time of a flight without being counted.
  // MarzipathConnect goes on regardless, as its HUD entry is updated even when it is no goal.
  if (kind != CollectBlockType::MarzipathConnect && !IsCollectTarget(kind)) {
    StartRoutine(WaitCompleteThrowCollectItem(seconds, objThrowItem, kind, pool, false, false));
    return;
  }

  // Pieces thrown in the same frame leave in a row, at 0, 1 and 2 times throwingIntervalTime.
  // ResetThrowingTerm starts the row anew in the next frame.
  const float queueDelay = throwingIntervalTime * static_cast<float>(throwingIntervalCount_++);
  StartRoutine(ResetThrowingTerm());
  const float fadeLead = hud->IsOrientationPortrait ? kPortraitFadeLeadSeconds : kLandscapeFadeLeadSeconds;
  // The goal is counted when the fade starts, not when the flight ends. In portrait, a flight of
  // 0.8 s with a queue delay of 0.2 s gives 0.7 s. Very short flights are held at 0.
  const float untilFade = std::max(seconds + queueDelay - fadeLead, 0.0f);

  if (kind != CollectBlockType::PocketCandy) SoundSFX::PlayCapDelay(this, seconds, SFXIndex::CollectGet);
  objThrowItem->SetSortingLayer(kFlightLayer);
  objThrowItem->SetOpacity(1);
  Tweens::Move(objThrowItem, target, seconds).SetEase(Ease::InOutCubic).SetDelay(queueDelay);
  Tweens::Fade(objThrowItem, 0, kFadeSeconds).SetDelay(untilFade);
  SwellAndShrink(objThrowItem, kind, seconds, startDelay);
  if (kind == CollectBlockType::Crow || kind == CollectBlockType::MagicalCrow) {
    StartRoutine(Utils::LookAtTarget(objThrowItem, seconds));
  }
  StartRoutine(WaitCompleteThrowCollectItem(untilFade, objThrowItem, kind, pool, true, false));
}

Routine GameMain::WaitCompleteThrowCollectItem(float duration, Ref<SceneObject> destroyItem, CollectBlockType kind,
                                               Ref<Pool> pool, bool isCollectItem, bool recordInGameAnalytics) {
  co_await WaitSeconds(duration);
  // Lowered before the fade, so the counter doesn't stay raised for it. The piece itself is
  // removed only once it has faded.
  --throwingCollectItemCount;
  if (isCollectItem) {
    DecreaseCollect(kind, false, recordInGameAnalytics);
    co_await WaitSeconds(kFadeSeconds);
  }
  RemoveThrowCollectItem(destroyItem, pool);
}

Routine GameMain::ResetThrowingTerm() {
  co_await NextFrame();
  throwingIntervalCount_ = 0;
}

void GameMain::RemoveThrowCollectItem(Ref<SceneObject> destroyItem, Ref<Pool> pool) {
  if (!destroyItem) return;
  if (!pool) return Destroy(destroyItem);
  // The tweens have left the piece small and transparent, so both values are restored for its next
  // use from the pool.
  pool->Despawn(destroyItem);
  destroyItem->SetLocalScale(1);
  destroyItem->SetOpacity(1);
}

void GameMain::DecreaseCollect(CollectBlockType kind, bool countPrevValue, bool recordInGameAnalytics) {
  // For callers whose piece was not counted as pending before: both counts then drop in one call.
  if (countPrevValue) PrevThrowCollectItem(kind);
  const bool isFriend = kind == CollectBlockType::RescueFriend;
  // Friends on the board are counted even when rescuing them is no goal, so this comes before the
  // early return.
  if (isFriend) --BoardManager::main->remainRescueFriendInBoard;
  if (!IsCollectTarget(kind)) {
    if (kind == CollectBlockType::MarzipathConnect) CPanelGameUI::Instance()->UpdateCollect(kind, -1);
    return;
  }

  // Pending is then held to at most this value: a pending 5 drops to 4 when 4 remain, while a
  // pending 2 stays, since those pieces are still in flight.
  const int remaining = --countOfEachTargetCount[kind];
  // Jelly is counted without ever having been on its way.
  countOfEachTargetCountPreValue[kind] = std::min(countOfEachTargetCountPreValue[kind], remaining);
  SetScore(score + ScoreManager::GetScoreUnit(ScoreType::CollectItem));
  // For friends the HUD shows how many are left on the board rather than the goal's count, except
  // in a test play.
  const int shown = isFriend && !IsTestPlay() ? BoardManager::main->remainRescueFriendInBoard : remaining;
  CPanelGameUI::Instance()->UpdateCollect(kind, shown);
  if (recordInGameAnalytics) InGameEventAnalyticsManager::Instance().OnObjectivesCollected();
}

void GameMain::DecreaseCollectCandy(Vec2 startPos, int id) {
  // The id serves both as the goal kind and as the offset of the tail's colour, so one outside the
  // chip colours is dropped.
  if (id < 0 || id >= kChipColorCount) return;
  LaunchPooledPiece(*this, static_cast<CollectBlockType>(id), SpawnStringEffectType::CandyCollectTailBlockRed + id,
                    startPos);
}

void GameMain::DecreaseCollectMakeSpecialBlock(CollectBlockType kind, Vec2 startPos, int id) {
  LaunchPooledPiece(*this, kind, FlightOfMadeSpecial(kind, id), startPos);
}

}  // namespace Fizzgrove
