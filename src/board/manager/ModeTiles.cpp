// What the game modes add to a board: road gates, jelly, milk and buried figures.
#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/Slot.h"
#include "board/cells/Sides.h"
#include "level/MapData.h"
#include "play/GameMain.h"

namespace Fizzgrove {

// Puts on the finished slots what single game modes need, so it runs after GenerateSlots and
// passes over cells without a slot. Road gates and buried figures are objects of their own under
// slotGroup and go when it is destroyed; jelly, milk and empty layers are left to the slots.
// Progress is kept outside the board, in GameMain's milk height and in a flag shared by all slots.
void BoardManager::GenerateMarzipathGate() {
  if (CurrentMapIndex >= MapData::main->SubMapCount() - 1) {
    // The last map has no way out: with three maps this holds for index 2. The absent exit has no
    // slot, so CreateGate returns null for it further down.
    boardData->gateExitX = boardData->gateExitY = MapBoardData::kAbsent;
  }
  objMarzipathGateEnter = objMarzipathGateExit = objMarzipathGateExitArrow = {};
  const BoardPosition entrance(boardData->gateEnterX, boardData->gateEnterY);
  const BoardPosition exit(boardData->gateExitX, boardData->gateExitY);
  // Equal coordinates, such as two absent gates, mean that the map has no road.
  if (entrance == exit) return;

  objMarzipathGateEnter = CreateGate(entrance);
  StartEffectMarzipathGateFillMilk(true);
  objMarzipathGateExit = CreateGate(exit);
  if (!objMarzipathGateExit) return;
  objMarzipathGateExitArrow = ContentAssistant::main->GetItem("Eff_straw_arrow2", objMarzipathGateExit);
  objMarzipathGateExitArrow->SetLocalRotation(180);
}

// A gate is drawn above the board with its mouth down. One that lies on no edge stays on its cell.
Ref<SceneObject> BoardManager::CreateGate(BoardPosition cell) {
  if (!GetSlot(cell)) return {};
  const auto gate = ContentAssistant::main->GetItem("MarzipathGate", slotGroup);
  const Side outward = GetGateDirection(cell.x, cell.y);
  // GetGateDirection names a side even for an inner cell. If the next cell that way is still on
  // the board, the gate is not on an edge and gets neither offset nor turn.
  const bool isOnEdge = !(cell + StepOf(outward)).IsOnBoard();
  gate->SetLocalPosition(GetLocalSlotPosition(cell) + VectorOf(outward) * (isOnEdge ? arrowOffset : 0));
  // The mouth faces the board, opposite to outward: a gate on the top edge points down, as it is
  // drawn.
  if (isOnEdge) gate->SetLocalRotation(TurnTowards(Utils::MirrorSide(outward)));
  return gate;
}

void BoardManager::StartEffectMarzipathGateFillMilk(bool isEnterGate) {
  // The arrow shows the way to the exit and goes when the exit fills.
  if (!isEnterGate) Destroy(objMarzipathGateExitArrow);
  const Ref<SceneObject> gate = isEnterGate ? objMarzipathGateEnter : objMarzipathGateExit;
  if (gate) ContentAssistant::main->GetItem("Eff_MZmode_fillmilk", gate)->SetLocalRotation(isEnterGate ? 0 : 180);
}

void BoardManager::GenerateJelly() {
  // The flag belongs to all slots, so the value from an earlier board has to be cleared.
  Slot::isFirstJellyComplete = false;
  for (const Ref<Slot> slot : AllSlots()) slot->GenerateJellyLayer();
}

void BoardManager::GenerateJellyFirst() {
  bool isAnyThrown = false;
  for (const Ref<Slot> slot : AllSlots()) {
    if (!boardData->jellyTile[slot->Cell()] || slot->IsPaintedJelly) continue;
    slot->PaintJellyFirst();
    // Read again after the call, because the slot may not have been painted by it. If none was,
    // the flag is set here, as no jelly will land to do it.
    isAnyThrown |= slot->IsPaintedJelly;
  }
  // The level waits for the first jelly to land.
  if (!isAnyThrown) Slot::isFirstJellyComplete = true;
}

void BoardManager::GenerateEmptyTile() {
  for (const Ref<Slot> slot : AllSlots()) {
    slot->GenerateEmptyLayer();
    const IBlockType block = boardData->blocks[slot->Cell()];
    if (IsCandyFactory(block) || block == IBlockType::PastryBag) slot->EnableEmptyLayer();
  }
}

void BoardManager::GenerateMilkTileFirst() {
  // The assignment yields the field itself, so the reference both resets GameMain's height and
  // lets the loop raise it directly.
  int& milkHeight = GameMain::main->curOreoMilkHeight = 0;
  for (const Ref<Slot> slot : AllSlots()) {
    if (!boardData->milkTile[slot->Cell()]) continue;
    milkHeight = std::max(milkHeight, slot->y);
    slot->FillMilkTile();
  }
}

void BoardManager::GenerateMilkTileRow(int row) {
  for (int x = 0; x < width; ++x) {
    if (const Ref<Slot> slot = GetSlot(x, row)) slot->FillMilkTile();
  }
}

void BoardManager::GenerateRescueGingerMan() {
  // Burying spreads each figure's size over its cells, so the anchors are read from a copy.
  const auto anchors = std::exchange(boardData->rescueGinerManSize, {});
  rescueGingerManGroup = SceneObject::Create("Figures", slotGroup);
  for (BoardPosition cell : kAllCellsByRow) {
    if (anchors[cell] != RescueGingerManSize::Null) BuryFigure(cell, anchors[cell]);
  }
}

void BoardManager::BuryFigure(BoardPosition anchor, RescueGingerManSize size) {
  const BoardArea area{anchor, Utils::GetRescueGingerManSizeWidth(size), Utils::GetRescueGingerManSizeHeight(size)};
  // A figure that doesn't fit leaves no trace in the data, since its anchor was cleared with the
  // rest of the table.
  if (!area.IsOnBoard()) return Log::Warning("the figure at ({},{}) does not fit on the board", anchor.x, anchor.y);
  for (BoardPosition cell : kAllCells) {
    if (!area.Contains(cell)) continue;
    boardData->rescueGinerManSize[cell] = size;
    // Offsets count from the anchor, the upper left cell, to the right and downwards: with the
    // anchor at (2,5), cell (3,4) gets 1 and 1.
    boardData->rescueGingerManSubPosX[cell] = cell.x - anchor.x;
    boardData->rescueGingerManSubPosY[cell] = anchor.y - cell.y;
  }

  // Items are named with the longer side first and drawn upright. Areas of 2x3 and 3x2 both use
  // Eff_Saveginger_32, and the wide one is turned by 90 degrees below.
  const auto [shortSide, longSide] = std::minmax(area.width, area.height);
  const auto figure =
      ContentAssistant::main->GetItem(fmt::format("Eff_Saveginger_{}{}", longSide, shortSide), rescueGingerManGroup);
  // Without an item the cells stay marked as buried, but there is no entry in ObjRescueGingerMan.
  if (!figure) return;
  figure->name = fmt::format("{}x{}", anchor.x, anchor.y);
  // Halfway between the two opposite corner cells, which is the centre of the area for even and
  // odd sizes alike.
  figure->SetLocalPosition((GetLocalSlotPosition(anchor) + GetLocalSlotPosition(area.BottomRight())) / 2.0f);
  if (area.width > area.height) figure->SetLocalRotation(90);
  ObjRescueGingerMan[anchor] = figure;
}

}  // namespace Fizzgrove
