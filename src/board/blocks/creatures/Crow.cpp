/*
 * Moves a crow about the board and flies it off when hit. MoveCrow picks a neighbouring chip,
 * locks it, and lets bird and chip glide past each other before the cells' contents are really
 * exchanged. BlockCrush starts RemoveCrow, which may overlap with a move, so the two coordinate
 * through destroying. Pictures, goal and timings come from breed(), which derived kinds can
 * override.
 */
#include "board/blocks/creatures/Crow.h"

#include "board/BoardManager.h"
#include "board/BusyHold.h"
#include "board/Slot.h"
#include "board/chips/Chip.h"
#include "board/spawn/SpawnStringGamePlaying.h"
#include "frame/SoundSFX.h"
#include "frame/Utils.h"
#include "play/effects/AnimationController.h"

namespace Fizzgrove {

void Crow::Configure(const Properties& properties) {
  BlockInterface::Configure(properties);
  ObjHide = Require("ObjHide");
}

const Crow::Breed& Crow::breed() const {
  using enum SpawnStringGamePlayingType;
  static constexpr Breed kBreed{
      CollectBlockType::Crow, IdleAnimationType::Crow, CrowMove, CrowBeAttacked, CrowRemove, 0.9f, 0.0833f};
  return kBreed;
}

void Crow::Initialize() {
  BlockInterface::Initialize();
  aniType = breed().idle;
}

void Crow::PlayIdleAnimation(IdleAnimationType, AnimationProperty& prop) { CueIdleAnimation(*this, prop); }

void Crow::BlockCrush(int, int) {
  if (!TakeHitOfThisEvent()) return;
  destroying = true;
  StartRoutine(RemoveCrow());
}

void Crow::MoveCrow() { StartRoutine(DoMoveCrow()); }

Routine Crow::DoMoveCrow() {
  // Refuses a chip that another crow has already claimed, so that two crows never trade with the
  // same one.
  const Ref<Slot> neighbour = FaceNeighbour([](const Chip& chip) { return !chip.isLockOnCrowMove; });
  if (neighbour) co_await TradePlaces(neighbour);
}

Ref<Slot> Crow::FaceNeighbour(bool (*accepts)(const Chip&)) {
  std::vector<std::pair<Side, Ref<Slot>>> candidates;
  for (const Side side : Utils::straightSides) {
    const Ref<Slot> near = BoardManager::main->GetNearSlot(slot->x, slot->y, side);
    if (near && !near->block && near->GetChip() && accepts(*near->GetChip())) candidates.emplace_back(side, near);
  }
  if (candidates.empty()) return {};
  const auto [side, neighbour] = Random::Rules().Pick(candidates);
  // A step up or down keeps the previous facing, as the picture only looks left or right.
  if (side == Side::Left || side == Side::Right) dir = side;
  ObjHide->SetLocalScale(Facing(breed().scale));
  return neighbour;
}

Routine Crow::TradePlaces(Ref<Slot> neighbour) {
  constexpr float kSeconds = GameMain::CrowMovingTime;
  const Ref<Chip> chosen = neighbour->GetChip();
  // Set before the first wait, so crows that choose later in the same turn already see the claim.
  chosen->isLockOnCrowMove = true;
  ObjHide->SetActive(false);
  SoundSFX::PlayCap(SFXIndex::CrowMove);
  if (const auto bird = SpawnStringGamePlaying::Show(breed().move, object()->Position(), kSeconds)) {
    bird->SetLocalScale(Facing(1));
    // The bird stays put for the take-off and flies for the rest, so it lands just as the chip's
    // slide of kSeconds ends.
    Tweens::Move(bird, neighbour->Position(), kSeconds - breed().takeOffSeconds)
        .SetDelay(breed().takeOffSeconds)
        .SetEase(Ease::Linear);
  }
  const Tween slide = Tweens::Move(chosen->object(), slot->Position(), kSeconds).SetEase(Ease::Linear);
  co_await WaitSeconds(kSeconds);

  // Ends the slide before MoveInto sets positions, or the tween could still shift the chip.
  slide.Kill();
  chosen->isLockOnCrowMove = false;
  // A crow hit during its move stays hidden, because the removal effect now stands in for it.
  ObjHide->SetActive(!destroying);
  // If the target cell has gone or received a block during the flight, the crow keeps its old
  // cell.
  if (neighbour && !neighbour->block) MoveInto(neighbour);
}

void Crow::MoveInto(Ref<Slot> neighbour) {
  const Ref<Slot> left = std::exchange(slot, neighbour);
  left->SetBlock({});
  // Gravity changes hands with the contents: the cell left behind takes over the neighbour's
  // setting, and the crow's new cell has none.
  left->gravity = std::exchange(neighbour->gravity, false);
  // A wing may have taken the chip meanwhile.
  if (const Ref<Chip> chip = neighbour->GetChip()) {
    left->SetChip(chip);
    chip->object()->SetLocalPosition({0, 0});
  }
  neighbour->SetBlock(this);
  object()->SetLocalPosition({0, 0});
}

Routine Crow::RemoveCrow() {
  const BusyHold busy(&GameMain::matching, BusyNote::Of(*object()));
  // Taken off the list at the start, so that a crow on its way out is no longer among the listed
  // ones.
  std::erase(BoardManager::main->listCrowBlock, this);
  if (breed().goal == CollectBlockType::Crow) SoundSFX::PlayCap(SFXIndex::CrowHit);
  GameMain::main->PrevThrowCollectItem(breed().goal);
  ObjHide->SetActive(false);
  SpawnStringGamePlaying::Show(breed().hit, object()->Position(), GameMain::CrowMovingTime);
  // The hold on matching lives as long as this routine, so it spans the hit effect and the
  // departure.
  co_await WaitSeconds(GameMain::CrowMovingTime);

  FlyOff();
  LeaveCell();
  Destroy(object());
}

void Crow::FlyOff() {
  constexpr float kSeconds = GameMain::CrowMovingTime;
  const Ref<SceneObject> bird = SpawnStringGamePlaying::GetSpawnObject(breed().removal);
  bird->SetPosition(object()->Position());
  bird->SetOpacity(1);
  const bool isWanted = GameMain::main->IsCollectTarget(breed().goal);
  SoundSFX::PlayCap(isWanted ? SFXIndex::CrowFly : SFXIndex::CrowFlyShort);
  if (!isWanted) {
    Tweens::Fade(bird, 0, kSeconds);
    Tweens::LocalMove(bird, BoardManager::slotoffset * Vec2(-1, 1), kSeconds).SetRelative();
    // Runs on the controller, because RemoveCrow destroys this crow right after FlyOff and the
    // bird must go on turning.
    GameMain::main->StartRoutine(Utils::LookAtTarget(bird, kSeconds));
  }
  ThrowToGoal(bird, breed().goal);
}

}  // namespace Fizzgrove
