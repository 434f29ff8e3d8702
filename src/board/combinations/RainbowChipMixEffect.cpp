/*
 * Throws a spark at each chosen cell that still holds a chip, one cell every 0.1 seconds, and has
 * the cell crushed by a delayed call that lasts as long as the flight. The routine remembers the
 * latest landing time and removes its own chip only once that has passed.
 */
#include "board/combinations/RainbowChipMixEffect.h"

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/SoundSFX.h"
#include "play/GameMain.h"

namespace Fizzgrove {
namespace {

constexpr float kThrowIntervalSeconds = 0.1f;
constexpr float kLongestThrowCells = 11;

}  // namespace

Routine RainbowChipMixEffect::MixEffect() {
  BeginRainbow();
  co_await WaitSeconds(kThrowIntervalSeconds);

  const std::vector<Ref<Slot>> targets = CellsOfTargetColor(/*plainChipsOnly=*/false);
  GameMain::main->EventCounter();
  StartHum();
  double lastLanding = 0;
  co_await WaitSeconds(kThrowIntervalSeconds);
  for (const Ref<Slot> target : targets) {
    // Flight times grow with distance, so a spark thrown later can land earlier. The maximum keeps
    // the real end of the last flight.
    if (target && target->GetChip()) lastLanding = std::max(lastLanding, Time::Now() + ThrowSpark(*target));
    co_await WaitSeconds(kThrowIntervalSeconds);
  }
  // Nothing may fall before the last spark has landed, or that would crush the wrong chip.
  co_await WaitSeconds(std::max(1.0f, static_cast<float>(lastLanding - Time::Now()) + Time::Delta()));
  ParentRemove();
  EndRainbow();
}

float RainbowChipMixEffect::ThrowSpark(const Slot& target) const {
  // A target 3 columns and 4 rows away is 5 cells off: reach is 5 / 11, about 0.45, and the flight
  // takes about 0.92 seconds. From 11 cells on it stays at 1.3.
  const float reach = std::min(1.0f, Length(Vec2(target.x - cell_.x, target.y - cell_.y)) / kLongestThrowCells);
  const float seconds = 0.6f + 0.7f * reach;
  if (const auto spark = SpawnStringEffect::Show(SpawnStringEffectType::RainbowThrow, Position(), seconds)) {
    spark->SetLocalScale(baseScale);
    Tweens::Move(spark, target.GetChip()->Position(), seconds).SetEase(Ease::InOutCubic);
    Tweens::Sequence(spark)
        .Append(Tweens::Scale(spark, 0.6f + 1.2f * reach, seconds / 2).SetEase(Ease::InCubic))
        .Append(Tweens::Scale(spark, 0.6f, seconds / 2));
  }
  SoundSFX::PlayCap(SFXIndex::RainbowBombThrowEffect);
  SoundSFX::Play(SFXIndex::RainbowBombDamagedBlock, false, seconds);
  BoardManager::main->DelaySlotCrush(target.x, target.y, /*radius=*/true, ScoreType::ChipCrushByItemBlock, true, 0,
                                     targetId, seconds, Side::Null, blast_.paintsJelly);
  return seconds;
}

}  // namespace Fizzgrove
