/*
 * Crushes the board in circles that grow from the effect's cell, after one of two openings:
 * MixEffect plays a long intro, while CandyPack shakes the camera. Both begin the blast and lock
 * the drop before their first wait, then share CrushRings and tell it what to do with the block of
 * each cell it has hit.
 */
#include "board/combinations/RainbowRainbowMixEffect.h"

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/blocks/containers/CandyFactory.h"
#include "board/blocks/containers/SpriteDrink.h"
#include "board/spawn/Pooling.h"
#include "board/spawn/SpawnStringBlock.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/SoundSFX.h"

namespace Fizzgrove {
namespace {

constexpr float kWindUpSeconds = 0.12f;
constexpr int kLastRing = 17;

void EmptyDrink(Ref<BlockInterface> block) {
  if (const auto drink = block.As<SpriteDrink>()) drink->CrushByForce();
}

void SpewFactory(Ref<BlockInterface> block) {
  if (const auto factory = block.As<CandyFactory>()) factory->SpewCandyByBooster(BoosterType::CandyPack);
}

}  // namespace

Routine RainbowRainbowMixEffect::MixEffect() {
  const Ref<SceneObject> intro = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::RainbowRainbowMixMake);
  intro->SetPosition(Position() + Vec2(-1, 21));
  intro->SetLocalScale(baseScale);
  Fizzgrove::ReturnToPool(intro, 3.45f);
  BeginBlast();
  LockDrop();
  SoundSFX::Play(SFXIndex::RainbowRainbowBombMix);
  co_await WaitSeconds(2.5f);

  if (const auto burst = SpawnStringEffect::Show(SpawnStringEffectType::RainbowRainbowMixRemove, Position(), 1.9f)) {
    burst->SetLocalScale(baseScale);
  }
  co_await WaitSeconds(kWindUpSeconds);
  co_await CrushRings(EmptyDrink);
}

Routine RainbowRainbowMixEffect::CandyPack() {
  BeginBlast();
  LockDrop();
  Tweens::ShakePosition(Camera::Main()->object(), Vec2(20), 1.3f, 10);
  co_await WaitSeconds(kWindUpSeconds);
  co_await CrushRings(SpewFactory);
}

Routine RainbowRainbowMixEffect::CrushRings(void (*afterHit)(Ref<BlockInterface>)) {
  Grid<bool> crushed;
  for (int radius = 1; radius <= kLastRing; ++radius) {
    bool hitAny = false;
    for (const BoardPosition cell : kAllCells) {
      const BoardPosition offset = cell - cell_;
      const Ref<Slot> slot = BoardManager::main->GetSlot(cell);
      // Squared distances make the rings round. At radius 2 the cell two columns aside is hit (4
      // <= 4), but the one two across and one down waits for radius 3 (5 > 4). The grid keeps
      // cells of smaller rings from being hit again.
      if (!slot || crushed[cell] || offset.x * offset.x + offset.y * offset.y > radius * radius) continue;
      crushed[cell] = hitAny = true;
      blast_.Hit(cell);
      afterHit(slot->block);
    }
    // A ring that reaches no new cell costs no time, so from a corner or from the middle the run
    // ends soon after the farthest cell.
    if (hitAny) co_await WaitSeconds(0.1f);
  }
}

}  // namespace Fizzgrove
