// Building a board from the level model, and taking it down again.
#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/Slot.h"
#include "board/cells/Sides.h"
#include "board/cells/SlotGenerator.h"
#include "board/cells/SlotTeleport.h"
#include "board/spawn/Pooling.h"
#include "frame/GamePools.h"
#include "level/MapData.h"
#include "play/GameMain.h"
#include "play/hud/CPanelGameUI.h"

namespace Fizzgrove {
namespace {

// Turns the level's board data into scene objects, and clears them away again. Building starts by
// taking down the old board and preparing the data, then makes the slots, which the later steps
// look up to place blocks, chips, powerups and the extras of the game mode. The steps share
// boardData as their source, slots as the grid of made cells and slotGroup as the parent in the
// scene. CreateSlot also serves the digging board, which makes single cells later on.
constexpr float kBringDownMarkDistance = 48;
constexpr Vec2 kCowBellOffset{0, 23};

// The marks are drawn for chips that fall down; `distance` runs along the fall.
void AddBringDownMark(const Slot& slot, std::string_view key, float distance) {
  // The mark hangs on the slot's own object, so its place and turn are relative to the cell and it
  // moves along with it.
  const auto mark = ContentAssistant::main->GetItem(key, slot.object());
  mark->SetLocalPosition(slot.DropVector() * distance);
  mark->SetLocalRotation(TurnTowards(slot.DropSide()));
}

}  // namespace

void BoardManager::StartBoard() {
  CurrentMapIndex = 0;
  CreateBoard();
}

void BoardManager::CreateBoard() {
  // Runs on the first board too. With no slotGroup yet it skips the pools and only empties the
  // lists.
  RemoveBoard();
  MapData& level = *MapData::main;
  boardData = level.CurrentMapBoardData();
  boardData->InitForGamePlay();
  GameMain::ResetBoard();
  // Only the first map of a level gets this reset; a map with CurrentMapIndex 1 or more goes on
  // with what the earlier ones left in GameMain.
  if (CurrentMapIndex == 0) GameMain::Reset();

  // Has to come before the other steps: they find their cells through GetSlot and AllSlots, which
  // give nothing until the slots are made.
  GenerateSlots();
  GenerateBlocks();
  SetYarnBlocks();
  RefreshTunnelWall();
  GenerateWalls();
  GenerateDropWalls();
  GenerateChips();
  GeneratePowerups();
  SetRailSlot();
  if (level.target == GoalTarget::Marzipath) GenerateMarzipathGate();
  if (level.target == GoalTarget::Jelly) GenerateJelly();
  if (level.target == GoalTarget::CollectCracker) GenerateMilkTileFirst();
  if (level.GetRescueGingerManCount() > 0) GenerateRescueGingerMan();
  if (level.target == GoalTarget::Digging) {
    CPanelGameUI::Instance()->InitGameCameraMasking(CPanelGameUI::GameCameraMaskingType::Digging);
  }
  // Needs the finished slots as well, since the highlight is drawn only when both of its cells
  // have one.
  DrawTutorialOutlineEffect();

  GameMain::main->SetEnabled(true);
  GameMain::main->EventCounter();
}

// Pooled objects go back to their pools before slotGroup is destroyed; afterwards there would be
// no group left to search for them. The references are emptied last, so that none is left to a
// cell, figure or bell that went with the group.
void BoardManager::RemoveBoard() {
  if (GameMain::main) GameMain::main->isGameEnd = true;
  RemoveTutorialOutlineEffect();
  if (slotGroup) {
    for (const Ref<Pool> pool : {GamePools::PoolGameEffect(), GamePools::PoolGameBlocks()}) {
      if (pool) pool->DespawnAll();
    }
    ReturnAllToPools(slotGroup);
    Destroy(slotGroup);
  }
  slots = {};
  ObjRescueGingerMan.clear();
  rescueGingerManGroup = {};
  listRailStartSlot.clear();
  listMilkCarton.clear();
  listNumberChocolate.clear();
  listCowBell.clear();
}

void BoardManager::GenerateSlots() {
  if (MapData::main->target == GoalTarget::Digging) {
    // Whole lines scroll, so the holes of a digging board are cells too.
    for (BoardPosition cell : kAllCells) {
      // std::exchange marks the cell as a slot and returns what it was before, so only a former
      // hole gets DiggingBlank and a real cell keeps its block.
      if (!std::exchange(boardData->slots[cell], true)) boardData->blocks[cell] = IBlockType::DiggingBlank;
    }
  }
  CreateSlotGroup();
  // The tables must be filled before the loop below, because FurnishSlot looks up each cell in
  // them to decide on generators and marks.
  bringDownGenerator = boardData->bringDownGenerator;
  dicGeneratorDrop = boardData->dicGeneratorDropBlock;
  dicGeneratorSpecialDrop = boardData->dicGeneratorSpecialDropBlock;
  for (auto& [cell, list] : dicGeneratorSpecialDrop) list.SumWeights();

  for (BoardPosition cell : kAllCells) {
    // The sum of the coordinates alternates two backgrounds like a chessboard: (0,0) gets 0, (1,0)
    // and (0,1) get 1, (1,1) gets 0 again.
    if (boardData->slots[cell]) FurnishSlot(*CreateSlot(cell, (cell.x + cell.y) % 2));
  }
  DrawBoardOutline();
  for (MapDataMovingSlot& part : boardData->listMovingSlot) DrawMovingSlotOutlineEffect(part);
  for (MapDataRotationSlot& part : boardData->listRotationSlot) DrawRotationSlotOutlineEffect(part);
  // A second pass, so that each slot is initialized when the whole grid is filled; in the loop
  // above its later neighbours would still be missing.
  for (const Ref<Slot> slot : AllSlots()) slot->Initialize();
}

// Half a cell towards the side with more empty columns, when the two sides differ by an odd number. The way depends
// on the side: a board whose spare column is on the left, moved right, would lie a whole cell off the middle, with a
// road gate on its last column past the edge of the screen.
float BoardManager::CentringShift() const {
  const MapBoardData& data = *boardData;
  // With no cell at all these values stay: emptyRight becomes kBoardSide, equal to first, and the
  // shift is 0.
  int first = kBoardSide, last = -1;
  for (BoardPosition cell : kAllCells) {
    // A hole that a moving part will reach counts as a used cell, so the board is centred with the
    // room it needs after the move.
    const auto arrivesHere = [cell](const MapDataMovingSlot& part) { return part.TargetArea().Contains(cell); };
    if (!data.slots[cell] && std::ranges::none_of(data.listMovingSlot, arrivesHere)) continue;
    first = std::min(first, cell.x);
    last = std::max(last, cell.x);
  }
  const int emptyRight = kBoardSide - 1 - last;
  // The remainder keeps the sign of the difference. With a side of 9 and columns 0 to 7 in use it
  // is (1 - 0) % 2 = 1, half a cell to the right; with columns 1 to 8 it is (0 - 1) % 2 = -1, half
  // a cell to the left.
  return static_cast<float>((emptyRight - first) % 2) * slotoffset / 2;
}

void BoardManager::CreateSlotGroup() {
  slotGroup = SceneObject::Create("Slots", object());
  anchor_ = CPanelGameUI::Instance()->GetBoardPosition();
  // Only the group is shifted. Cells are placed relative to it, so GetLocalSlotPosition knows
  // nothing of the shift, while GetSlotPosition includes it.
  slotGroup->SetPosition(anchor_ + Vec2(CentringShift(), 0));
}

// Reads everything about the cell from boardData, so a caller making a new cell must write its
// data there first, as DigCreateSlot does. Rail cells use another item and get neither background
// nor rock candy.
Ref<Slot> BoardManager::CreateSlot(BoardPosition cell, int backgroundIndex) {
  const bool isRail = boardData->rail[cell];
  const auto made = ContentAssistant::main->GetItem(isRail ? "SlotEmptyRail" : "SlotEmpty", slotGroup);
  made->name = fmt::format("Slot_{}x{}", cell.x, cell.y);
  made->SetLocalPosition(GetLocalSlotPosition(cell));

  const Ref<Slot> slot = slots[cell] = made->Get<Slot>();
  slot->x = cell.x;
  slot->y = cell.y;
  if (!isRail) {
    slot->SetSlotBackground(backgroundIndex);
    slot->GenerateRockCandy(boardData->rockCandyTile[cell]);
  }
  slot->SetDropDirection(boardData->dropDirection[cell]);
  slot->SetDropLock(boardData->dropLock[cell]);
  return slot;
}

void BoardManager::FurnishSlot(Slot& slot) {
  const BoardPosition cell = slot.Cell();
  slot.isSafeObs = boardData->safeObsSlot[cell];
  if (dicGeneratorDrop.contains(cell) || dicGeneratorSpecialDrop.contains(cell)) slot.object()->Add<SlotGenerator>();
  // A teleport value of 0 or less means that the cell has none.
  if (boardData->teleport[cell] > 0) slot.object()->Add<SlotTeleport>()->targetID = boardData->teleport[cell];
  MarkBringDownCell(slot);
}

void BoardManager::MarkBringDownCell(Slot& slot) {
  const GoalTarget mode = MapData::main->target;
  if (mode != GoalTarget::BringDown && mode != GoalTarget::CollectCracker) return;
  // The negative distance puts the start mark 48 units against the fall, before the cell; the end
  // mark lies as far beyond it.
  if (bringDownGenerator[slot.Cell()]) AddBringDownMark(slot, "BringDownStartInfo", -kBringDownMarkDistance);
  slot.bringDownEndSlot = boardData->bringDownGoal[slot.Cell()];
  if (!slot.bringDownEndSlot) return;

  if (mode == GoalTarget::BringDown) return AddBringDownMark(slot, "BringDownEndInfo", kBringDownMarkDistance);
  // A running maximum over the goal cells: goals in rows 1 and 3 raise the target to at least 3,
  // in whatever order they come.
  GameMain::main->targetOreoMilkHeight = std::max(GameMain::main->targetOreoMilkHeight, slot.y);
  listCowBell.push_back(ContentAssistant::main->GetItem("CowBell", slot.object()));
  listCowBell.back()->SetLocalPosition(kCowBellOffset);
  ContentAssistant::main->GetItem("CrackerExit", slot.object());  // Stays when the bell goes.
}

void BoardManager::GenerateChips() {
  boardData->FirstChipGeneration();
  for (const Ref<Slot> slot : AllSlots()) {
    const IBlockType block = boardData->blocks[slot->Cell()];
    // A chip is made on a free cell or inside a block that can hold one; other blocks fill their
    // cell alone.
    if (block != IBlockType::None && !MapData::IsBlockTypeIncludingChip(block)) continue;
    GetNewSimpleChip(slot->x, slot->y, slot->Position(), boardData->chips[slot->Cell()]);
  }
}

void BoardManager::GeneratePowerups() {
  for (const Ref<Slot> slot : AllSlots()) {
    const Powerup power = boardData->powerUps[slot->Cell()];
    if (power != Powerup::None) AddPowerup(slot->x, slot->y, power);
  }
}

}  // namespace Fizzgrove
