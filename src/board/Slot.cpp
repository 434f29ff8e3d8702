// A cell's contents, neighbours and gravity. Its floor is in cells/SlotFloor.cpp.
#include "board/Slot.h"

#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/blocks/BlockInterface.h"
#include "board/cells/Sides.h"
#include "board/cells/SlotGravity.h"
#include "board/chips/Chip.h"
#include "level/MapData.h"

namespace Fizzgrove {
namespace {

// The sides of a cell as a falling chip sees them, by DropDirection.
struct DropSides {
  Side down, left, right, downLeft, downRight;
};

// SidesOf uses the numeric value of DropDirection as the row index, so the rows must keep the
// enum's order. Left and right turn with the fall: in the second row chips fall to the right, so
// their left is the cell's bottom and their down-left is BottomRight.
constexpr DropSides kDropSides[] = {
    {Side::Bottom, Side::Left, Side::Right, Side::BottomLeft, Side::BottomRight},
    {Side::Right, Side::Bottom, Side::Top, Side::BottomRight, Side::TopRight},
    {Side::Left, Side::Top, Side::Bottom, Side::TopLeft, Side::BottomLeft},
    {Side::Top, Side::Right, Side::Left, Side::TopRight, Side::TopLeft},
};

const DropSides& SidesOf(DropDirection direction) { return kDropSides[static_cast<int>(direction)]; }

}  // namespace

void Slot::Awake() {
  slotForChip = Get<SlotForChip>();
  slotGravity = Get<SlotGravity>();
  SlotSpriteRenderer = Require<SpriteRenderer>("Tile");
}

void Slot::Initialize() {
  // A second run would add another milk layer and link again the neighbours that walls have cut
  // off.
  if (initialized) return;
  LinkNeighbours();
  const GoalTarget mode = MapData::main->target;
  if (mode == GoalTarget::Marzipath || mode == GoalTarget::CollectCracker) {
    MilkLayer = ContentAssistant::main->GetItem("MilkLayer", object())->Get<SpriteRenderer>();
    ShowMilk(false);
  }
  ResumeGravity();
  initialized = true;
}

// Overwrites each link without consulting wallMask here, so SetWall has to come after it.
void Slot::LinkNeighbours() {
  for (Side side : Utils::allSides) nearSlot[side] = BoardManager::main->GetNearSlot(x, y, side);
}

MapBoardData* Slot::LiveBoardData() const {
  const Ref<BoardManager> board = BoardManager::main;
  // The identity check matters once a cell moves: after MoveGrid takes y from 3 to 4, the board
  // may still hold another cell at 4, and this one must not write into that cell's grid entry.
  return board && board->GetSlot(x, y) == this ? board->boardData.get() : nullptr;
}

void Slot::SetChip(Ref<Chip> chip) {
  if (!slotForChip) return;
  if (!chip) return slotForChip->Release();
  slotForChip->SetChip(chip);
  // Called last, when the holder already has the chip.
  chip->OnSlotChanged();
}

// Keeps the parent and the level grid in step with the block. It does not set the block's own slot
// field, nor destroy the block that was there before.
void Slot::SetBlock(Ref<BlockInterface> newBlock) {
  block = newBlock;
  if (block && block->object()->Parent() != object()) block->object()->SetParent(object());
  if (MapBoardData* data = LiveBoardData()) data->blocks(x, y) = block ? block->blockType : IBlockType::None;
}

void Slot::SetWall(Side side) {
  wallMask[side] = true;
  // The neighbour's link back is cleared first, while this cell can still reach the neighbour.
  // Only this cell's wallMask records the wall.
  if (nearSlot[side]) nearSlot[side]->nearSlot[Utils::MirrorSide(side)] = {};
  nearSlot[side] = {};
}

void Slot::SetDropDirection(DropDirection direction) {
  dropDirection = direction;
  // The old arrow goes first, so that turning a cell twice does not leave two, and turning it back
  // to Down leaves none.
  Destroy(Find("GravityArrow"));
  if (direction == DropDirection::Down) return;
  ContentAssistant::main->GetItem("GravityArrow", object())->SetLocalRotation(TurnTowards(DropSide()));
}

Side Slot::DropSide() const { return SidesOf(dropDirection).down; }
Side Slot::GetSideSlotHead() const { return Utils::MirrorSide(DropSide()); }
Vec2 Slot::DropVector() const { return VectorOf(DropSide()); }
Ref<Slot> Slot::GetNearSlotDropLeft() const { return nearSlot[SidesOf(dropDirection).left]; }
Ref<Slot> Slot::GetNearSlotDropRight() const { return nearSlot[SidesOf(dropDirection).right]; }
Ref<Slot> Slot::GetNearSlotDropDownLeft() const { return nearSlot[SidesOf(dropDirection).downLeft]; }
Ref<Slot> Slot::GetNearSlotDropDownRight() const { return nearSlot[SidesOf(dropDirection).downRight]; }

Ref<Slot> Slot::GetNearSlotDropHead() const {
  for (Side side : Utils::straightSides) {
    // A neighbour feeds this cell if its fall points back here: the one on the left must drop to
    // the right. With several such neighbours, the first in the order of straightSides wins.
    if (nearSlot[side] && nearSlot[side]->DropSide() == Utils::MirrorSide(side)) return nearSlot[side];
  }
  return {};
}

bool Slot::GetShadow() const { return slotGravity && slotGravity->shadow; }

bool Slot::GetChipShadow() const {
  Ref<Slot> feeder = GetNearSlotDropHead();
  for (size_t walked = 0; walked < kAllCells.size(); ++walked) {
    // Tested before the chip, since a chip in a closed feeder cannot come down.
    if (!feeder || !feeder->LetsChipsFall()) return false;
    // An empty generator counts, since it makes its chip within the frame.
    if (feeder->GetChip() || feeder->generator) return true;
    feeder = feeder->GetNearSlotDropHead();
  }
  return true;  // The chain is a loop.
}

void Slot::PauseGravity(float seconds) {
  // A timer left from an earlier pause would otherwise end the new one too soon, even one meant to
  // last until ResumeGravity.
  gravityPause_.Stop();
  isPausingGravity = true;
  isInfinityPauseGravity = seconds <= 0;
  if (!isInfinityPauseGravity) gravityPause_ = Invoke(seconds, {this, [this] { isPausingGravity = false; }});
}

void Slot::ResumeGravity() {
  gravityPause_.Stop();
  isPausingGravity = isInfinityPauseGravity = false;
}

void Slot::SetSlotBackground(int index) { SlotSpriteRenderer->SetSprite(fmt::format("tiles/cell_{}", index)); }

void Slot::SetPositionByGrid() { object()->SetPosition(BoardManager::main->GetSlotPosition(x, y)); }

void Slot::Dig() {
  // The row must change first, because the position is worked out from it.
  MoveGrid();
  SetPositionByGrid();
}

}  // namespace Fizzgrove
