/*
 * Grows slime outward from one parent cell and plays the parent's stun and death. Breeding starts
 * a routine that either uses up a stun or picks a cell next to the slime, shows the growth and
 * puts a child there. Hits and the hammer run as separate routines that may overlap it, so each
 * one rechecks the state after its waits. objCrushedEffect is both the stun's picture and the sign
 * that the parent is stunned.
 */
#include "board/blocks/creatures/GreenSlimeParent.h"

#include <algorithm>

#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/Slot.h"
#include "board/blocks/PlayHold.h"
#include "board/blocks/creatures/GreenSlimeChild.h"
#include "board/spawn/Pooling.h"
#include "board/spawn/SpawnStringEffect.h"
#include "frame/SoundSFX.h"
#include "frame/Utils.h"
#include "play/boosters/BoosterMagicHammer.h"
#include "play/effects/Effects.h"

namespace Fizzgrove {
namespace {

using Effect = SpawnStringEffectType;

// A missing slot counts as holding no slime, so callers may pass a neighbour from beyond the edge
// of the board.
bool HoldsSlime(Ref<Slot> slot) {
  return slot && (slot->block.As<GreenSlimeParent>() || slot->block.As<GreenSlimeChild>());
}

}  // namespace

void GreenSlimeParent::Initialize() {
  BlockInterface::Initialize();
  listSimeChild.clear();
}

void GreenSlimeParent::BlockCrush(int, int) {
  // While the hammer is in use the hit is left to CrushByBooster. The last two tests cover the
  // start of the stun and its loop, so a stunned parent can't be stunned again.
  if (BoosterMagicHammer::isMagicHammerUsing || isCrushed || isEffecting || objCrushedEffect) return;
  StartRoutine(StunnedByCrush());
}

void GreenSlimeParent::CrushByBooster(BoosterType boosterType) {
  if (boosterType == BoosterType::Hammer) StartRoutine(CrushByMagicHammer());
}

void GreenSlimeParent::Breeding() { StartRoutine(DoBreeding()); }

Routine GreenSlimeParent::DoBreeding() {
  // The exchange sets the flag back to true whatever it was, so one stun costs one turn. After a
  // hit, the first call reads false and stops with the stun still showing; the second reads true,
  // ends the stun and breeds.
  if (isCrushed || !std::exchange(CanBreeding, true)) co_return;
  const PlayHold hold(BusyNote::Of(*object()));
  co_await EndStun();

  const std::vector<Ref<Slot>> availableSlot = FindAvailableSlot();
  if (availableSlot.empty()) co_return;
  const Ref<Slot> target = Random::Rules().Pick(availableSlot);
  StartRoutine(ShowParentBreedingEffect());
  co_await WaitSeconds(0.5f);

  SoundSFX::PlayCapDelay(this, 0.3f, SFXIndex::GreenSlimeMake);
  if (target) co_await ShowGrowth(target);
  // The waits since the pick give the board time to change, so the cell must again have a chip and
  // no block.
  if (target && !target->block && target->GetChip()) MakeChild(target);
}

// A cell that touches the slime on several sides is listed once for each, and so is the likelier pick.
std::vector<Ref<Slot>> GreenSlimeParent::FindAvailableSlot() const {
  std::vector<Ref<Slot>> available;
  std::vector<Ref<Slot>> slimed{slot};
  // The list grows while it is walked, which is why the loop goes by index: push_back could
  // invalidate an iterator. Each slimed cell enters it once, so the search ends. It passes through
  // any child it touches, but not through another parent.
  for (size_t searched = 0; searched < slimed.size(); ++searched) {
    for (const Side side : Utils::straightSides) {
      const Ref<Slot> near = BoardManager::main->GetNearSlot(slimed[searched]->x, slimed[searched]->y, side);
      if (!near) continue;
      if (!near->block && near->GetChip()) available.push_back(near);
      if (near->block.As<GreenSlimeChild>() && std::ranges::find(slimed, near) == slimed.end()) slimed.push_back(near);
    }
  }
  return available;
}

Routine GreenSlimeParent::ShowParentBreedingEffect() {
  SoundSFX::PlayCap(SFXIndex::GreenSlimeParentBreed);
  co_await StandIn(Effect::GreenSlimeParentBreed, 1.217f);
  // A hit or the hammer may have come during the animation. The body must then stay hidden under
  // their effect instead of going back to idle.
  if (isCrushed || isEffecting || objCrushedEffect) co_return;
  Utils::EnableAllSpriteRenderer(object());
  Get<Animator>()->Play(IdleAnimationName);
}

Routine GreenSlimeParent::ShowGrowth(Ref<Slot> target) {
  constexpr float kCreepSeconds = 0.667f;
  // The effects come in the order of the straight sides.
  std::array ways{0, 1, 2, 3};
  // Only the first slimed neighbour found is used, so the shuffle varies which one the slime seems
  // to creep from.
  Random::Visuals().Shuffle(ways);
  for (const int way : ways) {
    // The way is the direction of growth, so the source lies on the opposite side: slime that
    // grows to the right comes from the cell on the target's left.
    const Ref<Slot> source =
        BoardManager::main->GetNearSlot(target->x, target->y, Utils::MirrorSide(Utils::straightSides[way]));
    if (!HoldsSlime(source)) continue;
    // Stays null when the source is the parent, which ShowParentBreedingEffect already animates.
    const Ref<SceneObject> child = source->block.As<GreenSlimeChild>() ? source->block->object() : nullptr;
    Utils::DisableAllSpriteRenderer(child);
    if (child) SpawnStringEffect::Show(Effect::GreenSlimeBreedingStartT + way, source->Position(), kCreepSeconds);
    SpawnStringEffect::Show(Effect::GreenSlimeBreedingEndT + way, source->Position(), 0.833f);
    // The end effect lasts 0.833 seconds, so its final 0.166 still plays while MakeChild puts the
    // child in place.
    co_await WaitSeconds(kCreepSeconds);
    Utils::EnableAllSpriteRenderer(child);
    break;
  }
}

// The caller must have made sure that the cell has a chip and no block.
void GreenSlimeParent::MakeChild(Ref<Slot> target) {
  const auto child = ContentAssistant::main->GetItem("Obstacle_Slime_idle", target->object())->Get<GreenSlimeChild>();
  child->object()->name = fmt::format("GreenSlimeChild_{}x{}", target->x, target->y);
  target->SetBlock(child);
  child->slot = target;
  child->Initialize(this);
  listSimeChild.push_back(child);
}

Routine GreenSlimeParent::StunnedByCrush() {
  CanBreeding = false;
  // Covers the 0.167 seconds before the loop object exists, when objCrushedEffect can't yet turn
  // away a second hit.
  isEffecting = true;
  SoundSFX::PlayCap(SFXIndex::GreenSlimeParentHit);
  co_await StandIn(Effect::GreenSlimeParentStunStart, 0.167f);
  SoundSFX::PlayCap(SFXIndex::GreenSlimeParentStun);
  if (!isCrushed)
    objCrushedEffect = SpawnStringEffect::GetSpawnEffectObject(Effect::GreenSlimeParentStunLoop, object());
  isEffecting = false;
}

Routine GreenSlimeParent::EndStun() {
  if (!objCrushedEffect) co_return;
  // The field is emptied before the wait, so that a second caller finds no stun to end.
  ReturnToPool(std::exchange(objCrushedEffect, {}));
  co_await StandIn(Effect::GreenSlimeParentStunEnd, 0.333f);
  Utils::EnableAllSpriteRenderer(object());
}

Routine GreenSlimeParent::CrushByMagicHammer() {
  // Set before any wait, so that hits, breeding and a second hammer are refused from here on. The
  // parent keeps its cell.
  isCrushed = true;
  co_await EndStun();
  SoundSFX::PlayCap(SFXIndex::GreenSlimeParentHit);
  co_await StandIn(Effect::GreenSlimeParentDeathStart, 0.417f);
  objDeathLoopEffect = SpawnStringEffect::GetSpawnEffectObject(Effect::GreenSlimeParentDeathLoop, object());
}

}  // namespace Fizzgrove
