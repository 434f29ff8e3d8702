#include "play/boosters/BoosterMagicHammer.h"

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/blocks/containers/CandyFactory.h"
#include "board/blocks/containers/SpriteDrink.h"
#include "board/blocks/creatures/GreenSlimeParent.h"
#include "board/blocks/creatures/PastryBag.h"
#include "board/chips/Chip.h"
#include "frame/SoundSFX.h"

namespace Fizzgrove {

namespace {

constexpr float kSwingSeconds = 0.5f;
constexpr float kLingerSeconds = 0.8f;
constexpr std::string_view kSwingClip = "Swing";
constexpr float kSampleSeconds = 1.0f / 60;

// The leftmost and rightmost screen points that the pictures under `part` reach over the whole clip.
std::pair<float, float> SweptSpan(Animator& animator, const SceneObject& part) {
  std::pair span(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
  const float length = animator.ClipLength(kSwingClip);
  for (float time = 0; time <= length + kSampleSeconds / 2; time += kSampleSeconds) {
    animator.Sample(kSwingClip, std::min(time, length));
    for (const Ref<SpriteRenderer> picture : part.GetAllInChildren<SpriteRenderer>()) {
      const Rect shown = picture->ScreenRect();
      if (shown.Empty()) continue;
      span = {std::min(span.first, shown.x), std::max(span.second, shown.Max().x)};
    }
  }
  return span;
}

// The hammer winds up on one side of the cell, which is turned towards the middle of the screen. Where the swing would
// still reach past an edge, as over the outer columns of a wide board, the whole moves in by as much.
void FitSwingOnScreen(Ref<SceneObject> effect) {
  const Ref<Animator> animator = effect->Get<Animator>();
  const Ref<SceneObject> swing = effect->Find("Swing");
  if (!animator || !swing) return;
  const float width = Screen::Size().x;
  if (ScreenPositionOf(effect).x < width / 2) swing->SetLocalScale({-1, 1});
  const auto [left, right] = SweptSpan(*animator, *swing);
  const float inwards = left < 0 ? -left : std::min(0.0f, width - right);
  if (left <= right && inwards != 0) SetScreenPosition(effect, ScreenPositionOf(effect) + Vec2(inwards, 0));
  animator->Play(kSwingClip);
}

}  // namespace

bool BoosterMagicHammer::CheckCanCrush(Ref<Slot> slot) const {
  if (!slot->canBeCrush) return false;
  if (slot->block) return slot->block->EnableBoosterHammer();
  return slot->GetChip() && slot->GetChip()->destroyable;
}

Routine BoosterMagicHammer::Strike(Ref<Slot> slot) {
  if (const Ref<SceneObject> hammer = ShowEffect("Eff_item_hammer", slot->Position(), kSwingSeconds + kLingerSeconds))
    FitSwingOnScreen(hammer);
  co_await WaitSeconds(kSwingSeconds);
  if (!slot) co_return;
  BoardManager::main->SlotCrush(slot->x, slot->y, false, ScoreType::ChipCrushByItemBlock);
  SoundSFX::Play(SFXIndex::GameItemUseHammer);
  ProcessWorkingBlock(slot);
}

// The blocks that no crush removes have their own answer to the hammer. A drink takes the cell's crush only from its
// own colour, which the hammer has not, so it is broken by force.
void BoosterMagicHammer::ProcessWorkingBlock(Ref<Slot> slot) {
  if (const auto drink = slot->block.As<SpriteDrink>()) drink->CrushByForce();
  if (const auto factory = slot->block.As<CandyFactory>()) factory->SpewCandyByBooster(boosterType);
  if (const auto bag = slot->block.As<PastryBag>()) bag->CrushByBooster(boosterType);
  if (const auto slime = slot->block.As<GreenSlimeParent>()) slime->CrushByBooster(boosterType);
}

}  // namespace Fizzgrove
