/*
 * Runs a numbered chip whose removal moves a chain on to the next number. DestroyChipFunction only
 * plays the crush and returns the chip to its pool; the chain and the goal are served in
 * OnDespawned, which other ways of using the chip up also reach.
 */
#include "board/specials/NumberChocolateChip.h"

#include "board/spawn/SpawnStringEffect.h"
#include "frame/Utils.h"
#include "play/GameMain.h"
#include "play/effects/Effects.h"

namespace Fizzgrove {

const Sprite* ChocolateNumberSprite(int inOrder) {
  // An order of 12 shows the picture for 9, and 0 shows the one for 1.
  return Sprite::Find(fmt::format("fx/digit_cream_{}", std::clamp(inOrder, 1, 9)));
}

void NumberChocolateChip::Awake() {
  Chip::Awake();
  chipType = ChipType::NumberChocolate;
}

void NumberChocolateChip::Initialize(int colorId, int order) {
  id = colorID = colorId;
  inOrder = order;
  Require<SpriteRenderer>("Picture")->SetSprite(fmt::format("board/praline_{}", Effects::ColorName(colorId)));
  Require<SpriteRenderer>("Number")->SetSprite(ChocolateNumberSprite(order));
}

Routine NumberChocolateChip::DestroyChipFunction(bool) {
  canMove = false;
  SetIsMatching(true);
  // The chip is hidden at once but stays pinned for 0.1 seconds before it goes back to the pool.
  Utils::DisableAllSpriteRenderer(object());
  SpawnStringEffect::Show(SpawnStringEffectType::SimpleChipCrushRed + colorID, Position(), 1);
  co_await WaitSeconds(0.1f);
  ReturnToPool();
}

void NumberChocolateChip::OnDespawned() {
  // However it was used up: crushed, merged into a new special, or eaten. Otherwise the chain would end here.
  const bool wasUsedUp = destroing;
  Chip::OnDespawned();
  // A chip that is cleared away unused, or after the game has ended, releases no successor and
  // counts toward no goal.
  if (!wasUsedUp || !GameMain::main || GameMain::main->isGameEnd) return;
  GameMain::main->ActiveNumberChocolate(inOrder + 1);
  GameMain::main->DecreaseCollect(CollectBlockType::NumberChocolate, true, true);
}

}  // namespace Fizzgrove
