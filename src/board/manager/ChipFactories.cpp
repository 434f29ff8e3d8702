// Every chip on the board is made here.
#include "analytics/InGameEventAnalyticsManager.h"
#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/Slot.h"
#include "board/chips/BringDownChip.h"
#include "board/chips/SimpleChip.h"
#include "board/spawn/SpawnStringBlock.h"
#include "play/GameMain.h"

namespace Fizzgrove {
namespace {

using Type = SpawnStringBlockType;

// Where a new chip goes.
struct Placement {
  // May be empty when the coordinates have no slot; Place then makes nothing.
  Ref<Slot> slot;
  // Set apart from the slot, so that a chip can start away from the cell it belongs to.
  Vec2 position;
};

// The last step of each factory. The chip becomes a child of the slot's object and is then made
// known to the slot. An empty result means that there was no slot or nothing was spawned, and the
// helpers around it pass that on.
Ref<Chip> Place(Placement at, Type type, std::string name) {
  const auto spawned = at.slot ? SpawnStringBlock::GetSpawnBlockObject(type, at.slot->object()) : nullptr;
  if (!spawned) return {};
  spawned->name = std::move(name);
  spawned->SetPosition(at.position);
  const Ref<Chip> chip = spawned->Get<Chip>();
  at.slot->SetChip(chip);
  return chip;
}

Ref<Chip> PlaceColored(Placement at, Type red, int color, std::string_view namePrefix) {
  if (!BoardManager::IsInvalidChipID(color)) return {};
  // The types of a kind must stand in colour order after the red one: colour 2 gives red + 2, and
  // the same number picks the name.
  return Place(at, red + color, fmt::format("{}{}", namePrefix, BoardManager::chipTypes[color]));
}

// A bomb that only replaces another is no news to the analytics.
Ref<Chip> MarkAsSpecial(Ref<Chip> chip, bool isCombination, bool isConverted = false) {
  // Lets an empty result through, so the factories can wrap their placement without checking it.
  if (!chip) return {};
  chip->isSpecialBlock = true;
  // Only the 2x2 chip is told whether it came from a combination; the others show their effect
  // with the default argument.
  if (chip->chipType == ChipType::Chip2x2) {
    chip->ShowCreateEffect(!isCombination);
  } else {
    chip->ShowCreateEffect();
  }
  if (isCombination) chip->SetMutekiTime(BoardManager::defaultMutekiTime);
  if (!isConverted) InGameEventAnalyticsManager::Instance().OnSpecialChipCreatedEvent(chip);
  return chip;
}

Ref<Chip> CountAsGoalObject(Ref<Chip> chip) {
  // Counts only a chip that was really made, so a failed placement does not raise the number of
  // goal objects.
  if (chip) ++GameMain::main->createdBringDownCount;
  return chip;
}

Ref<Chip> MakeChameleon(Ref<Chip> chip) {
  if (const auto plain = chip.As<SimpleChip>()) plain->SetPowerupChameleon();
  return chip;
}

}  // namespace

Ref<Chip> BoardManager::GetNewSimpleChip(int x, int y, Vec2 position) {
  // The colour comes from the board data, so it follows the current board.
  return GetNewSimpleChip(x, y, position, boardData->GetRandomChip());
}

Ref<Chip> BoardManager::GetNewSimpleChip(int x, int y, Vec2 position, int id) {
  return PlaceColored({GetSlot(x, y), position}, Type::SimpleBlockRed, id, "Chip_");
}

Ref<Chip> BoardManager::GetNewPlusMoveChip(int x, int y, Vec2 position, int id) {
  const Ref<Chip> chip = PlaceColored({GetSlot(x, y), position}, Type::PlusMoveChipRed, id, "PMChip_");
  if (chip) chip->ShowCreateEffect(false);  // It has no effect to stand in for it, so it must not hide.
  return chip;
}

Ref<Chip> BoardManager::GetNewBomb(int x, int y, Vec2 position, int id, bool isCombination) {
  return MarkAsSpecial(PlaceColored({GetSlot(x, y), position}, Type::BombRed, id, "Bomb_"), isCombination);
}

Ref<Chip> BoardManager::GetNewRainbowBomb(int x, int y, Vec2 position, bool isCombination) {
  // A rainbow bomb has no colour, so it skips PlaceColored and its colour check.
  return MarkAsSpecial(Place({GetSlot(x, y), position}, Type::RainbowBomb, "RainbowBomb"), isCombination);
}

Ref<Chip> BoardManager::GetNewColorHBomb(int x, int y, Vec2 position, int id, bool isCombination,
                                         bool convertedFromOtherSpecialChip) {
  return MarkAsSpecial(PlaceColored({GetSlot(x, y), position}, Type::HBombRed, id, "ColorHBomb"), isCombination,
                       convertedFromOtherSpecialChip);
}

Ref<Chip> BoardManager::GetNewColorVBomb(int x, int y, Vec2 position, int id, bool isCombination,
                                         bool convertedFromOtherSpecialChip) {
  return MarkAsSpecial(PlaceColored({GetSlot(x, y), position}, Type::VBombRed, id, "ColorVBomb"), isCombination,
                       convertedFromOtherSpecialChip);
}

Ref<Chip> BoardManager::GetNewChip2x2(int x, int y, Vec2 position, int id, bool isCombination) {
  return MarkAsSpecial(PlaceColored({GetSlot(x, y), position}, Type::Chip2x2Red, id, "Chip2x2_"), isCombination);
}

Ref<Chip> BoardManager::GetBringDownChip(int x, int y, Vec2 position) {
  // One number picks both the spawned type and the sprite type below, so SpawnStringBlockType and
  // BringDownSpriteType have to list the objects in the same order.
  const int kind = boardData->GetRandomBringDown();
  const Ref<Chip> chip = Place({GetSlot(x, y), position}, Type::BringDownObjectHat + kind, "BringDownObject");
  if (const auto item = chip.As<BringDownChip>()) item->spriteType = BringDownChip::BringDownSpriteType{kind};
  return CountAsGoalObject(chip);
}

Ref<Chip> BoardManager::GetOreoCrackerChip(int x, int y, Vec2 position) {
  // Shares the counter with the bring-down objects, since both are goal pieces.
  return CountAsGoalObject(Place({GetSlot(x, y), position}, Type::OreoCracker, "Oreo"));
}

// Replaces whatever chip the cell holds and answers the new one. It works on an empty cell too,
// but makes nothing without a slot. Kinds without a colour ignore `id`.
Ref<Chip> BoardManager::AddPowerup(int x, int y, Powerup p, int setChipId, bool convertedFromOtherSpecialChip) {
  const Ref<Slot> slot = GetSlot(x, y);
  if (!slot) return {};
  const Ref<Chip> old = slot->GetChip();
  int id = setChipId;
  // A given colour wins, then that of the old chip, then a random one. Converting a chip of colour
  // 3 without naming a colour therefore gives a bomb of colour 3, while an empty cell or a rainbow
  // bomb leads to a random draw.
  if (id == Chip::kNoColor) id = old && old->id != Chip::kNoColor ? old->id : boardData->GetRandomChip();
  // Has to come after the colour was read and before a factory puts the new chip into the slot.
  if (old) old->ReturnToPool();

  const Vec2 at = slot->Position();
  switch (p) {
    case Powerup::SimpleBomb: return GetNewBomb(x, y, at, id);
    case Powerup::RainbowBomb: return GetNewRainbowBomb(x, y, at);
    case Powerup::ColorHBomb: return GetNewColorHBomb(x, y, at, id, false, convertedFromOtherSpecialChip);
    case Powerup::ColorVBomb: return GetNewColorVBomb(x, y, at, id, false, convertedFromOtherSpecialChip);
    case Powerup::ColorRandomLineBomb:
      // Draws from the rules' random source, as the pick of a cell in the other AddPowerup does,
      // and keeps the colour whichever way the line runs.
      return Random::Rules().Range(0, 2) == 0 ? GetNewColorHBomb(x, y, at, id) : GetNewColorVBomb(x, y, at, id);
    case Powerup::Plus5Move: return GetNewPlusMoveChip(x, y, at, id);
    case Powerup::Chip2x2: return GetNewChip2x2(x, y, at, id);
    case Powerup::BringDownObject: return GetBringDownChip(x, y, at);
    // Starts as a plain chip in the chosen colour and is changed afterwards; an empty result
    // passes through.
    case Powerup::Chameleon: return MakeChameleon(GetNewSimpleChip(x, y, at, id));
    case Powerup::OreoCracker: return GetOreoCrackerChip(x, y, at);
    default: return {};
  }
}

// Picks one random cell among those with a SimpleChip and lets the other overload replace it in
// the same colour. Without such a cell nothing happens.
void BoardManager::AddPowerup(Powerup p) {
  std::vector<Ref<Slot>> candidates = AllSlots();
  std::erase_if(candidates, [](Ref<Slot> slot) { return !slot->GetChip().As<SimpleChip>(); });
  if (candidates.empty()) return;
  const Ref<Slot> chosen = Random::Rules().Pick(candidates);
  AddPowerup(chosen->x, chosen->y, p);
}

// Lines a chip up with the one in the cell it would drop into, provided that one is moving. In all
// other cases the chip keeps its position and speed.
void BoardManager::SetChipPositionNextDownChip(int x, int y) {
  const Ref<Chip> chip = GetChip(x, y);
  const Ref<Slot> below = chip ? GetSlot(x, y)->GetNearSlotDropDown() : nullptr;
  const Ref<Chip> ahead = below ? below->GetChip() : nullptr;
  if (!ahead || !ahead->move) return;
  // The two cells are one pitch apart, so the same way to go keeps the chips one pitch apart.
  chip->object()->SetLocalPosition(ahead->object()->LocalPosition());
  // With equal speed as well as equal offset, the gap does not start to close or widen from this
  // moment.
  chip->velocity = ahead->velocity;
}

// The segment is drawn upright, and looks the same from both ends.
Ref<SceneObject> BoardManager::GetNewFruitBoxDragLine(Vec2 from, Vec2 to) {
  const Vec2 direction = Normalized(to - from);
  // The sign tells the two diagonals apart. Swapping the ends flips both factors, so the product
  // stays the same.
  const float slant = direction.x * direction.y;
  // A segment along (1, 1) has a positive slant and turns by -45 degrees, one along (1, -1) by 45.
  // A level one has no slant but an x part and turns by 90; an upright one stays at 0.
  const float degrees = slant != 0 ? std::copysign(45.0f, -slant) : direction.x != 0 ? 90 : 0;
  return ContentAssistant::main->GetItem("DragLine", from + direction * (slotoffset / 2), degrees);
}

}  // namespace Fizzgrove
