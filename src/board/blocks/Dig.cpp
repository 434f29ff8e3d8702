/*
 * Wears the block down hit by hit and pays out what lies beneath it. BlockCrush lets one hit per
 * board event through to LoseLayer, which lowers the level and, while layers remain, the block
 * type with it. The hit that brings the level to zero starts Break, which waits for a find to rise
 * or sets off the effect of a bomb type, and then vacates the cell. Because the type stops at its
 * one-hit value, Break can tell the cases apart by it.
 */
#include "board/blocks/Dig.h"

#include <algorithm>

#include "board/BoardManager.h"
#include "board/BusyHold.h"
#include "board/Slot.h"
#include "board/spawn/SpawnStringEffect.h"
#include "board/spawn/SpawnStringGamePlaying.h"
#include "board/specials/Blast.h"
#include "frame/SoundSFX.h"
#include "play/effects/Effects.h"
#include "play/hud/CPanelGameUI.h"

namespace Fizzgrove {
namespace {

// What a block hides for the goals.
struct Find {
  IBlockType lastLayer;
  SpawnStringGamePlayingType piece;
  CollectBlockType goal;
};

constexpr Find kFinds[] = {
    {IBlockType::Digging_HP1_Collect, SpawnStringGamePlayingType::EffectDiggingCollect, CollectBlockType::DiggingCandy},
    {IBlockType::Digging_HP1_Treasure_G1, SpawnStringGamePlayingType::EffectDiggingCollectTreasureG1,
     CollectBlockType::DiggingTreasure_G1},
    {IBlockType::Digging_HP1_Treasure_G2, SpawnStringGamePlayingType::EffectDiggingCollectTreasureG2,
     CollectBlockType::DiggingTreasure_G2},
    {IBlockType::Digging_HP1_Treasure_G3, SpawnStringGamePlayingType::EffectDiggingCollectTreasureG3,
     CollectBlockType::DiggingTreasure_G3},
};

constexpr int kExtraMoves = 5;
constexpr int kBlastColor = 0;

// Matches a type against the run of three that starts at each entry's one-hit type, so a treasure
// is recognised whether it has one, two or three layers left. Null means that the block hides
// nothing for the goals.
const Find* FindIn(IBlockType type) {
  const auto found = std::ranges::find_if(
      kFinds, [type](const Find& find) { return IsBetween(type, find.lastLayer, find.lastLayer + 2); });
  return found == std::end(kFinds) ? nullptr : found;
}

// Takes the find by value, since the routine outlives the call that starts it. Without a spawned
// piece there is nothing to fly, so the goal is credited at once and the routine ends there.
// Otherwise the goal is told of the coming piece first, and the piece rests half a second before
// it is thrown.
Routine BringUp(Find find, Vec2 position) {
  const BusyHold onItsWay(&GameMain::throwingCollectItemCount, "a find of a dig");
  const Ref<SceneObject> piece = SpawnStringGamePlaying::GetSpawnObject(find.piece);
  if (!piece) co_return CollectAtOnce(find.goal);
  piece->SetPosition(position);
  GameMain::main->PrevThrowCollectItem(find.goal);
  co_await WaitSeconds(0.5f);

  const Vec2 icon = CPanelGameUI::Instance()->GetCollectObjectGameCameraPosition(find.goal);
  Effects::ShowOn(SpawnStringEffectType::BringDownEffectTrail, piece, GameMain::CalculateThrowingTime(position, icon));
  ThrowToGoal(piece, find.goal, 0);
}

}  // namespace

void Dig::BlockCrush(int, int) {
  if (!TakeHitOfThisEvent()) return;
  // The clip of the last hit is cut short by that of this one.
  if (Get<Animator>()->CurrentClip() == "LevelDown" && Get<Animator>()->IsPlaying()) Log::DebugInfo("Already crush");
  // LoseLayer may change blockType, while the sound depends on the type that was struck.
  const IBlockType typeWhenHit = blockType;
  LoseLayer();
  PlayCrushSound(typeWhenHit);
  if (level > 0) {
    if (FindIn(blockType)) ReportGoalProgress(CollectBlockType::DiggingCandy);
    return;
  }
  destroying = true;
  StartRoutine(Break());
}

void Dig::PlayCrushSound(IBlockType type) const {
  // The level is read after the loss, so 0 means that this hit broke the block. The five-move
  // sound therefore belongs to the first hit on a three-layer Bomb2 block, not to the hit that
  // yields the moves.
  if (level == 0) {
    SoundSFX::PlayCap(SFXIndex::DigLastBlock);
  } else {
    SoundSFX::PlayCap(type == IBlockType::Digging_HP3_Bomb2 ? SFXIndex::Dig5Move : SFXIndex::DigBlock);
  }
}

Routine Dig::Break() {
  if (const auto* find = FindIn(blockType)) {
    // The piece belongs to the controller, since a scroll may take this cell away.
    const BusyHold busy(&GameMain::matching, BusyNote::Of(*object()));
    co_await GameMain::main->StartRoutine(BringUp(*find, object()->Position()));
  }
  // The effects start from the block's cell, so they run before LeaveCell.
  if (blockType == IBlockType::Digging_HP1_Bomb1) Explode();
  if (blockType == IBlockType::Digging_HP1_Bomb2) GiveMoves();
  if (blockType == IBlockType::Digging_HP1_Bomb3) BlastColumn();
  LeaveCell();
  Destroy(object(), 2);
}

void Dig::Explode() const {
  ShowAreaBlast(kBlastColor, object()->Position(), 1);
  SpawnStringEffect::Show(SpawnStringEffectType::SmallCandyBombMixRemoveRed + kBlastColor, object()->Position(), 1);
  // The 3x3 square plus the cells two steps away along each axis, 13 in all. From (4, 4) the
  // outermost are (2, 4), (6, 4), (4, 2) and (4, 6).
  constexpr BoardPosition kOffsets[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1},
                                        {0, 1},   {1, 1},  {2, 0},  {-2, 0}, {0, 2}, {0, -2}};
  const Blast blast{.colorId = kBlastColor, .paintsJelly = slot->IsPaintedJelly};
  for (const BoardPosition offset : kOffsets) blast.Hit(slot->Cell() + offset, FindRollingDirection(offset));
  Blast::HitOrigin(slot->Cell(), ScoreType::CrushItem3x3);
}

void Dig::BlastColumn() const {
  ShowLineBlast(kBlastColor, Axis::Column, object()->Position(), 1.2f);
  const Blast blast{.colorId = kBlastColor, .paintsJelly = slot->IsPaintedJelly};
  // From a cell at one end the other end is kBoardSide - 1 steps away, so this range covers the
  // column from wherever the block lies. Hit is therefore also given positions beyond the board's
  // edge.
  for (int distance = 1; distance < kBoardSide; ++distance) {
    for (const Side side : SidesOf(Axis::Column)) blast.Hit(StepsFrom(slot->Cell(), side, distance), side);
  }
  Blast::HitOrigin(slot->Cell(), ScoreType::CrushItem4x1);
}

void Dig::GiveMoves() const {
  CPanelGameUI::Instance()->ThrowPurchasedItemEffectForDigging(SpawnStringEffectType::SuccessBuyMove, kExtraMoves,
                                                               slot->Position());
  GameMain::main->IsGettingItem = true;
}

}  // namespace Fizzgrove
