/*
 * Gives a crow its move: it eats a suitable chip beside it, or else trades places with a
 * neighbour. Eat marks its victim through targetAttakMagicCrow, and both choices pass over marked
 * chips, so two crows don't go for the same one.
 */
#include "board/blocks/creatures/MagicalCrow.h"

#include "board/Slot.h"
#include "board/chips/Chip.h"
#include "board/spawn/SpawnStringGamePlaying.h"
#include "frame/SoundSFX.h"
#include "play/GameMain.h"

namespace Fizzgrove {
namespace {

bool IsPrey(const Chip& chip) {
  return !chip.targetAttakMagicCrow && chip.chipType != ChipType::SimpleChip && chip.chipType != ChipType::BringDown &&
         chip.destroyable;
}

}  // namespace

const Crow::Breed& MagicalCrow::breed() const {
  using enum SpawnStringGamePlayingType;
  static constexpr Breed kBreed{CollectBlockType::MagicalCrow,
                                IdleAnimationType::MagicalCrow,
                                MagicalCrowMove,
                                MagicalCrowBeAttacked,
                                MagicalCrowRemove,
                                0.8f,
                                0};
  return kBreed;
}

void MagicalCrow::PlayIdleAnimation(IdleAnimationType type, AnimationProperty& prop) {
  // The plain crow's idle cue is dropped here; other types go on to the base class.
  if (type != IdleAnimationType::Crow) Crow::PlayIdleAnimation(type, prop);
}

Routine MagicalCrow::DoMoveCrow() {
  if (const Ref<Slot> prey = FaceNeighbour(IsPrey)) {
    co_await Eat(prey);
    co_return;
  }
  // By the next frame every other crow has made its first choice.
  co_await NextFrame();
  // Chips that another crow has marked or locked during that frame are left out, and with no
  // neighbour left the crow stays put.
  const Ref<Slot> neighbour =
      FaceNeighbour([](const Chip& chip) { return !chip.isLockOnCrowMove && !chip.targetAttakMagicCrow; });
  if (neighbour) co_await TradePlaces(neighbour);
}

Routine MagicalCrow::Eat(Ref<Slot> prey) {
  using enum SpawnStringGamePlayingType;
  const Ref<Chip> chosen = prey->GetChip();
  chosen->targetAttakMagicCrow = this;
  ++GameMain::main->magicalCrowHitCount;
  ObjHide->SetActive(false);
  if (const auto bird = SpawnStringGamePlaying::Show(MagicalCrowAttack, object()->Position(), 1.117f)) {
    bird->SetLocalScale(Facing(breed().scale));
  }
  SoundSFX::PlayCapDelay(this, 0.26f, SFXIndex::CrowBoomBlock);
  co_await WaitSeconds(0.6f);

  if (prey) SpawnStringGamePlaying::Show(MagicalCrowAttackedBlock, prey->Position(), 0.667f);
  co_await WaitSeconds(0.1f);
  // The mark comes off the chip that was chosen, while the next line looks the cell's chip up
  // anew, since 0.7 seconds have passed.
  chosen->targetAttakMagicCrow = {};
  if (prey && prey->GetChip()) prey->GetChip()->HideChip(/*enableCollect=*/true);
  co_await WaitSeconds(0.4f);
  // A crow that began to be destroyed during the meal stays hidden.
  ObjHide->SetActive(!destroying);
}

}  // namespace Fizzgrove
