/*
 * Plays the pack's effect over the chosen cell, then puts a RainbowRainbowMixEffect there and
 * waits for its wave to finish.
 */
#include "play/boosters/BoosterCandyPack.h"

#include "board/Slot.h"
#include "board/combinations/RainbowRainbowMixEffect.h"
#include "board/spawn/SpawnStringBlock.h"
#include "frame/SoundSFX.h"

namespace Fizzgrove {

namespace {

constexpr std::string_view kPackTemplate = "Eff_item_candypack_bomb";
constexpr Vec2 kPackOffset{0, 107};
constexpr float kDropSeconds = 0.16f;
constexpr float kSwellSeconds = 2.14f;
constexpr float kBurstSeconds = 1.5f;
constexpr float kThudSeconds = 0.3f;
constexpr Vec2 kThudStrength{3, 3};

}  // namespace

bool BoosterCandyPack::CanStrike() const { return Layouts::HasTemplate(kPackTemplate); }

Routine BoosterCandyPack::Strike(Ref<Slot> slot) {
  // The effect lives 3.8 seconds in all. The wave starts after the first 2.3, which leaves 1.5 for
  // the burst.
  ShowEffect(kPackTemplate, slot->Position() + kPackOffset, kDropSeconds + kSwellSeconds + kBurstSeconds);
  SoundSFX::Play(SFXIndex::GameItemUseCandyBomb);
  co_await WaitSeconds(kDropSeconds);
  Tweens::ShakePosition(Camera::Main()->object(), kThudStrength, kThudSeconds);
  co_await WaitSeconds(kSwellSeconds);
  // The slot may have gone during the waits, so it is tested here and again after the wave.
  if (!slot) co_return;

  const Ref<Chip> spared = ClearCellForStrike(slot);
  const auto wave = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::RainbowRainbowMixEffect, slot->object())
                        ->Get<RainbowRainbowMixEffect>();
  slot->SetChip(wave);
  co_await wave->BoosterKingCandyEffect();
  // The chip that ClearCellForStrike handed back returns only once the wave is done with the cell.
  if (slot && spared) slot->SetChip(spared);
}

}  // namespace Fizzgrove
