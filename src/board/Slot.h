#pragma once

#include "board/cells/SideMap.h"
#include "board/cells/SlotForChip.h"
#include "level/BoardPosition.h"
#include "level/DropDirection.h"

namespace Fizzgrove {

class BlockInterface;
class MapBoardData;
class RockCandy;
class SlotGravity;

// One cell of the live board. It holds at most one chip (through its chip holder) and one block, lies on a floor of
// rock candy, jelly or milk, and knows its neighbours and where its chips fall. A wall cuts the link between two
// neighbours.
class Slot : public Behaviour {
 public:
  // The look of the tile under factories and pastry bags on jelly levels; 0 for none.
  static inline int jellyModeTileTestLogicIndex = 0;
  // The opening jelly of a jelly level has landed. Always set on other levels.
  static inline bool isFirstJellyComplete = false;

  int x = 0;
  int y = 0;
  bool initialized = false;
  Ref<SlotForChip> slotForChip;
  Ref<SlotGravity> slotGravity;
  Ref<BlockInterface> block;

  bool gravity = true;  // Chips may fall into and out of the cell. Blocks switch it off while they lie here.
  bool canBeCrush = true;
  bool canBeControl = true;
  bool IsControlLock = false;  // Swaps with this cell are refused.
  bool DropLock = false;       // Chips do not slide diagonally out of this cell.
  bool isPausingGravity = false;
  bool isInfinityPauseGravity = false;
  bool generator = false;
  bool teleportTarget = false;
  bool bringDownEndSlot = false;
  bool isSafeObs = false;     // Obstacles throw nothing at this cell.
  bool _isTargeting = false;  // A homing wing is on its way here.
  bool isRailRoad = false;
  Ref<Slot> railNextSlot;
  DropDirection dropDirection = DropDirection::Down;

  SideMap<Ref<Slot>> nearSlot;
  SideMap<bool> wallMask;
  SideMap<bool> dropWallMask;

  Ref<RockCandy> rockCandy;
  Ref<SpriteRenderer> SlotSpriteRenderer, JellyLayer, MilkLayer, EmptyLayer;
  bool IsPaintedJelly = false;
  bool isFillSweet = false;    // Milk has begun to fill the cell.
  bool IsFilledSweet = false;  // It is full.
  float delayPaintJellyTime = 1.4f;
  float jellyEffectSpeed = 1;
  float fillingMilkEffectTime = 1.017f;

  void Awake() override;
  // Links the neighbours, once all cells exist.
  void Initialize();
  void LinkNeighbours();

  BoardPosition Cell() const { return {x, y}; }
  Vec2 Position() const { return object()->Position(); }
  // The board's grids, or null while this cell is not part of the live board.
  MapBoardData* LiveBoardData() const;

  // Contents.
  Ref<Chip> GetChip() const { return slotForChip ? slotForChip->chip : Ref<Chip>(); }
  void SetChip(Ref<Chip> chip);
  Ref<BlockInterface> GetBlock() const { return block; }
  void SetBlock(Ref<BlockInterface> newBlock);

  // Neighbours and walls.
  Ref<Slot> operator[](Side side) const { return nearSlot[side]; }
  void SetWall(Side side);
  void SetDropWall(Side side) { dropWallMask[side] = true; }
  bool IsExistDropWall() const { return dropWallMask[DropSide()]; }

  // Gravity. "Up", "left" and so on are as seen by a chip that falls down.
  DropDirection DropDir() const { return dropDirection; }
  void SetDropDirection(DropDirection direction);
  void SetDropLock(bool isLocked) { DropLock = isLocked; }
  Side DropSide() const;
  Side GetSideSlotHead() const;
  // One unit in the direction of the fall.
  Vec2 DropVector() const;
  Ref<Slot> GetNearSlotDropUp() const { return nearSlot[GetSideSlotHead()]; }
  Ref<Slot> GetNearSlotDropDown() const { return nearSlot[DropSide()]; }
  Ref<Slot> GetNearSlotDropLeft() const;
  Ref<Slot> GetNearSlotDropRight() const;
  Ref<Slot> GetNearSlotDropDownLeft() const;
  Ref<Slot> GetNearSlotDropDownRight() const;
  // The neighbour that drops its chips into this cell.
  Ref<Slot> GetNearSlotDropHead() const;
  bool GetShadow() const;
  // Whether a chip is still on its way here down the chain of drop heads.
  bool GetChipShadow() const;
  bool LetsChipsFall() const { return gravity && !isPausingGravity; }
  // Without a time the pause lasts until ResumeGravity.
  void PauseGravity(float seconds = 0);
  void ResumeGravity();

  // Jelly.
  void GenerateJellyLayer();
  void PaintJelly(bool decreaseCollect = true);
  void PaintJellyFirst();
  void GenerateEmptyLayer();
  void EnableEmptyLayer();
  void DisableEmptyLayer();

  // Milk.
  void FillMilk();
  void FillMilkTile() { ShowMilk(true); }
  bool IsEnableContinuousDiagonalFill() const { return fillMilkFrameCount > 0; }

  // Rock candy.
  void GenerateRockCandy(int level);
  void RockCandyCrush();
  void RockCandyRemove();
  bool IsExistRockCandy() const;
  void RockCandyFill() {}

  // Look and place.
  void SetSlotBackground(int index);
  void SetRailImage(int /*index*/) {}  // The track follows the rail's links instead.
  void SetPositionByGrid();
  void Dig();
  void MoveGrid() { ++y; }

 private:
  bool TakeJelly();
  Routine ThrowFirstJelly();
  void ShowJelly();
  void ShowMilk(bool isShown);
  std::vector<Side> TakeMilkInflows();
  void ShowMilkInflow(Side side);
  Routine FillWithMilk();

  std::vector<Side> fillingSide;  // Where milk has come in from.
  int fillMilkFrameCount = 0;
  RoutineHandle milkFill_;
  RoutineHandle gravityPause_;
};

}  // namespace Fizzgrove
