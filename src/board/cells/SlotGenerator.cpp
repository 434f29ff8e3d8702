/*
 * Feeds new chips into an empty cell from just outside it. Each frame Update checks that gravity
 * runs and the cell is free, then asks for a goal object, and only without one for an ordinary
 * chip. The ordinary chip comes from the weighted list, the sequential list or a random draw, in
 * that order. Whatever is made starts at the spawn position and is then told to enter the board.
 */
#include "board/cells/SlotGenerator.h"

#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/Slot.h"
#include "board/cells/Sides.h"
#include "board/chips/Chip.h"
#include "level/MapData.h"
#include "play/GameMain.h"

namespace Fizzgrove {
namespace {

// With a target of 10, 7 remaining and 5 created, 3 are collected and 2 are on the board. A limit
// of 3 then allows one more. The second test stops creation at the target.
bool IsGoalObjectDue(const GameMain& game, const MapData& level) {
  const int collected = game.targetBringDownCount - game.targetBringDownRemainCount;
  const int onBoard = game.createdBringDownCount - collected;
  return onBoard < level.keepShowBringDownObjectCount && game.createdBringDownCount < game.targetBringDownCount;
}

}  // namespace

void SlotGenerator::Awake() { slot = Get<Slot>(); }

void SlotGenerator::OnEnable() {
  slot->generator = true;
  const bool isWeighted = BoardManager::main->dicGeneratorSpecialDrop.contains(slot->Cell());
  spout_ = ContentAssistant::main->GetItem(isWeighted ? "GeneratorSpecialSpout" : "GeneratorSpout", object());
  spout_->SetLocalRotation(TurnTowards(slot->DropSide()));
}

void SlotGenerator::OnDisable() {
  // The cell may be gone before its generator when the board is torn down.
  if (slot) slot->generator = false;
  Destroy(spout_);
}

void SlotGenerator::Update() {
  const Ref<GameMain> game = GameMain::main;
  if (!game || !MapData::main || !slot->LiveBoardData()) return;
  game->isJustGenerateChip = false;
  if (!game->CanIGravity() || slot->GetChip() || slot->block || slot->isPausingGravity) return;

  Ref<Chip> chip = MakeGoalObject();
  if (!chip) {
    chip = MakeNextChip();
    BoardManager::main->SetChipPositionNextDownChip(slot->x, slot->y);
    game->isJustGenerateChip = true;
  }
  if (chip) chip->EnterBoard();
}

Ref<Chip> SlotGenerator::MakeGoalObject() const {
  BoardManager& board = *BoardManager::main;
  if (!board.bringDownGenerator[slot->Cell()] || !IsGoalObjectDue(*GameMain::main, *MapData::main)) return {};
  const GoalTarget mode = MapData::main->target;
  if (mode == GoalTarget::BringDown) return board.GetBringDownChip(slot->x, slot->y, SpawnPosition());
  if (mode != GoalTarget::CollectCracker || !GameMain::main->canMakeOreoCracker) return {};
  return board.GetOreoCrackerChip(slot->x, slot->y, SpawnPosition());
}

Ref<Chip> SlotGenerator::MakeNextChip() {
  const BoardManager& board = *BoardManager::main;
  if (const auto* weighted = board.dicGeneratorSpecialDrop.Find(slot->Cell())) return MakeWeightedChip(*weighted);

  const MapDataGeneratorDrop* list = board.dicGeneratorDrop.Find(slot->Cell());
  // The list is played once: when the index reaches MaxDropList, the cell makes random chips from
  // then on.
  if (!list || generatorDropIndex >= MapData::MaxDropList) return MakeRandomChip();
  const MapDataDropBlock& drop = list->dropBlocks[generatorDropIndex++];
  // True means that the colour can be used. Listed colours count from 1, so 3 becomes 2, and an
  // entry without a usable colour gets a random one.
  const bool hasColor = BoardManager::IsInvalidChipID(drop.chipColor - 1);
  return MakeChip(MapData::ChipTypeToPowerup(drop.chipType),
                  hasColor ? drop.chipColor - 1 : board.boardData->GetRandomChip());
}

Ref<Chip> SlotGenerator::MakeWeightedChip(const MapDataGeneratorSpecialDrop& list) const {
  if (list.totalProb <= 0 || GameMain::main->isGameResult) return MakeRandomChip();
  int draw = Random::Rules().Range(0, list.totalProb);
  for (const MapDataDropProbBlock& drop : list.dropBlocks) {
    // Each weight is taken off the draw until it falls below 0. With weights 20, 30 and 50, a draw
    // of 35 goes to 15 and then to -15, which picks the second entry.
    if ((draw -= drop.prob) >= 0) continue;
    if (drop.chipType == ChipType::ChamelonChip) break;
    return MakeChip(MapData::ChipTypeToPowerup(drop.chipType), std::max(0, drop.chipColor - 1));
  }
  return MakeRandomChip();
}

Ref<Chip> SlotGenerator::MakeRandomChip() const {
  return BoardManager::main->GetNewSimpleChip(slot->x, slot->y, SpawnPosition());
}

Ref<Chip> SlotGenerator::MakeChip(Powerup power, int color) const {
  BoardManager& board = *BoardManager::main;
  if (power == Powerup::None) return board.GetNewSimpleChip(slot->x, slot->y, SpawnPosition(), color);
  const Ref<Chip> special = board.AddPowerup(slot->x, slot->y, power, color);
  // AddPowerup is given no position, so the chip is moved to the spawn point afterwards.
  if (special) special->object()->SetPosition(SpawnPosition());
  return special;
}

Vec2 SlotGenerator::SpawnPosition() const {
  // One cell's distance against the drop direction, so the chip falls into the cell.
  return object()->TransformPoint(-slot->DropVector() * BoardManager::slotoffset);
}

}  // namespace Fizzgrove
