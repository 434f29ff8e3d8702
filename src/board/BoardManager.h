#pragma once

#include "board/ScoreType.h"
#include "board/manager/BoardOutlineType.h"
#include "frame/Prelude.h"
#include "frame/Side.h"
#include "level/MapBoardData.h"

namespace Fizzgrove {

class BlockInterface;
class CandyFactory;
class Chip;
class Crow;
class GreenSlimeParent;
class MilkCarton;
class NumberChocolateBlock;
class PastryBag;
class Ribbon;
class Slot;
class Wall;

// The live board of the level in play. It builds the cells and all that lies on them from the level model, makes every
// chip, routes every hit on a cell through its layers, and changes or scrolls the board on levels that have several.
// Its methods are in manager/, by topic.
class BoardManager : public Behaviour {
 public:
  static inline Ref<BoardManager> main;

  static constexpr int width = kBoardSide;
  static constexpr int height = kBoardSide;
  static constexpr float slotoffset = 68;           // From one cell to the next.
  static constexpr float arrowOffset = slotoffset;  // From a road gate to its cell.
  static constexpr float MOVING_SLOT_TIME = 1;      // Seconds.
  static constexpr float defaultMutekiTime = 0.4f;  // Seconds for which a new special is protected.
  static constexpr std::array<std::string_view, kChipColorCount> chipTypes = {"Red",   "Orange", "Yellow",
                                                                              "Green", "Blue",   "Purple"};
  static constexpr std::array<std::string_view, kChipColorCount> chipTypesSimple = {"R", "O", "Y", "G", "B", "P"};

  std::shared_ptr<MapBoardData> boardData;
  int CurrentMapIndex = 0;
  Grid<Ref<Slot>> slots;
  Ref<SceneObject> slotGroup;     // The root of the board's objects.
  Ref<SceneObject> oldSlotGroup;  // That of the previous board, while the next one slides in.
  Ref<SceneObject> BoardOutlineGroup;
  bool isProcessDigBoard = false;
  bool enabledTutorialOutlineEffect = false;

  // Copies of the board data's generators, which follow their cells when parts of the board move.
  Grid<bool> bringDownGenerator;
  PositionMap<MapDataGeneratorDrop> dicGeneratorDrop;
  PositionMap<MapDataGeneratorSpecialDrop> dicGeneratorSpecialDrop;

  // An entry of these lists reads as empty once its object is gone.
  std::vector<Ref<CandyFactory>> listCandyFactory;
  std::vector<Ref<Crow>> listCrowBlock;
  std::vector<Ref<PastryBag>> listPastryBag;
  std::vector<Ref<GreenSlimeParent>> listSlime;
  std::vector<Ref<MilkCarton>> listMilkCarton;
  std::vector<Ref<NumberChocolateBlock>> listNumberChocolate;
  std::vector<Ref<SceneObject>> listCowBell;
  std::vector<Ref<Wall>> listWall;
  std::vector<Ref<Slot>> listRailStartSlot;  // One cell of each closed loop.

  int remainRescueFriendInBoard = 0;
  std::map<BoardPosition, Ref<SceneObject>> ObjRescueGingerMan;  // The buried figures, by top-left cell.
  Ref<SceneObject> rescueGingerManGroup;
  Ref<SceneObject> objMarzipathGateEnter, objMarzipathGateExit, objMarzipathGateExitArrow;

  void Awake() override { main = this; }

  // ---- Building
  void StartBoard();
  void CreateBoard();
  void RemoveBoard();
  void CompatibleCreateBlock(int x, int y, IBlockType type);
  // Relinks all cells, after some of them have moved.
  void RefreshNearSlots();
  void RefreshWall();
  void RefreshTunnelWall();
  void GenerateJellyFirst();
  void GenerateEmptyTile();
  void GenerateMilkTileRow(int row);
  void StartEffectMarzipathGateFillMilk(bool isEnterGate);
  void SetRibbonBlocks() {}
  Ref<Chip> GetNewStone(int /*x*/, int /*y*/, Vec2 /*position*/) { return {}; }

  // ---- Looking up. Any coordinates may be asked for.
  Ref<Slot> GetSlot(int x, int y) const;
  Ref<Slot> GetSlot(BoardPosition cell) const { return GetSlot(cell.x, cell.y); }
  Ref<Slot> GetNearSlot(int x, int y, Side side) const;
  Ref<Slot> GetSlotFromSlotPosition(int x, int y) const;
  // Column by column, each from the bottom.
  std::vector<Ref<Slot>> AllSlots() const;
  Ref<BlockInterface> GetBlock(int x, int y) const;
  Ref<Chip> GetChip(int x, int y) const;
  Vec2 GetSlotPosition(int x, int y) const;
  static Vec2 GetLocalSlotPosition(BoardPosition cell);
  // Despite their names, these two are true for what is valid.
  static bool IsInvalidCoordi(int x, int y) { return BoardPosition(x, y).IsOnBoard(); }
  static bool IsInvalidChipID(int chipID) { return chipID >= 0 && chipID < kChipColorCount; }
  static Side GetGateDirection(int gateX, int gateY);

  // ---- Making chips. Each puts the chip at a world position, and into the cell; a colour outside 0 to 5 makes none.
  Ref<Chip> GetNewSimpleChip(int x, int y, Vec2 position);
  Ref<Chip> GetNewSimpleChip(int x, int y, Vec2 position, int id);
  Ref<Chip> GetNewPlusMoveChip(int x, int y, Vec2 position, int id);
  Ref<Chip> GetNewBomb(int x, int y, Vec2 position, int id, bool isCombination = false);
  Ref<Chip> GetNewRainbowBomb(int x, int y, Vec2 position, bool isCombination = false);
  Ref<Chip> GetNewColorHBomb(int x, int y, Vec2 position, int id, bool isCombination = false,
                             bool convertedFromOtherSpecialChip = false);
  Ref<Chip> GetNewColorVBomb(int x, int y, Vec2 position, int id, bool isCombination = false,
                             bool convertedFromOtherSpecialChip = false);
  Ref<Chip> GetNewChip2x2(int x, int y, Vec2 position, int id, bool isCombination = false);
  Ref<Chip> GetBringDownChip(int x, int y, Vec2 position);
  Ref<Chip> GetOreoCrackerChip(int x, int y, Vec2 position);
  // Replaces the chip of a cell. The colour -1 keeps that of the old chip.
  Ref<Chip> AddPowerup(int x, int y, Powerup p, int setChipId = -1, bool convertedFromOtherSpecialChip = false);
  // The same on a random plain chip.
  void AddPowerup(Powerup p);
  // Puts the cell's chip right behind the one that falls ahead of it, at its speed.
  void SetChipPositionNextDownChip(int x, int y);
  Ref<SceneObject> GetNewFruitBoxDragLine(Vec2 from, Vec2 to);

  // ---- Crushing. `radius` also hits the blocks beside the cell; `fromCrushId` and `subId` are the colours of the hit.
  // These two answer whether a block on the cell took it.
  bool SlotCrush(int x, int y, bool radius, ScoreType scoreType, bool includeCrushChip = true,
                 int addScoreBlockCount = 0, int fromCrushId = -1, Side crushDir = Side::Null,
                 bool doPaintJelly = false, int subId = -1, bool isSpecialBlock = false);
  bool BlockCrush(int x, int y, bool radius, int fromCrushId = -1, int subId = -1);
  void DelaySlotCrush(int x, int y, bool radius, ScoreType scoreType, bool includeCrushChip, int addScoreBlockCount,
                      int fromCrushId, float delay, Side crushDir = Side::Null, bool doPaintJelly = false,
                      int subId = -1);
  void SetScore(int x, int y, ScoreType scoreType, int colorId, int addScoreBlockCount = 0);

  // ---- Ribbons
  // Whether no knot is left on the chain.
  static bool CheckCanRemoveRibbonBlock(int sx, int sy, Ref<Ribbon> startRibbon);
  // Makes the links of the whole chain point the way that those of this piece do, and opens a closed chain.
  static void ReplaceRibbonLink(int sx, int sy, Ref<Ribbon> startRibbon);

  // ---- Moving cells and changing boards
  // Answers how long the move takes: `movingTime` for one cell, and little more for longer ways.
  float MoveSlot(int fromX, int fromY, int targetX, int targetY, float movingTime, Ease easeType);
  Routine TweenScaleSlot(Ref<SceneObject> obj, Ease easeType);
  Routine GoNextMapOrClear();
  Routine MoveNextMap();

  // ---- Digging
  Routine ProcessDigMoveNextLine();
  Routine ProcessDigBoard();
  void DigAddUpLineDataIndex();
  bool DigCheckLineDataIndexEnd() const;
  bool IsDigBlock(int x, int y) const;
  // The number of lines between the edge where new ones come in and the furthest dig block.
  int SearchHighestDigBlock() const;

  // ---- Outlines
  void DrawBoardOutline();
  // Of the lower-left corner of the cell (x, y).
  BoardOutlineType GetOutlineType(int x, int y) const;
  void OffBoardOutline();
  void FadeBoardOutline(bool isFadeIn);
  void DrawMovingSlotOutlineEffect(MapDataMovingSlot& movingSlot) { DrawPartOutline(movingSlot); }
  void DrawRotationSlotOutlineEffect(MapDataRotationSlot& rotationSlot) { DrawPartOutline(rotationSlot); }
  void DrawTutorialOutlineEffect();
  void RemoveTutorialOutlineEffect();

 private:
  void GenerateSlots();
  void CreateSlotGroup();
  float CentringShift() const;
  Ref<Slot> CreateSlot(BoardPosition cell, int backgroundIndex);
  void FurnishSlot(Slot& slot);
  void MarkBringDownCell(Slot& slot);
  void GenerateBlocks();
  void SetYarnBlocks();
  void GenerateWalls();
  void GenerateDropWalls();
  void GenerateChips();
  void GeneratePowerups();
  void SetRailSlot();
  std::vector<Ref<Slot>> TraceRailLoop(Ref<Slot> start) const;
  void GenerateMarzipathGate();
  Ref<SceneObject> CreateGate(BoardPosition cell);
  void GenerateJelly();
  void GenerateMilkTileFirst();
  void GenerateRescueGingerMan();
  void BuryFigure(BoardPosition anchor, RescueGingerManSize size);

  void SetAsideBoard();
  void DigExecuteForLoopContents(int x, int y);
  bool DigCheckRangeOut(int x, int y) const;
  Routine ProcessDigDestroySlot(BoardPosition grid);
  void DigDestroySlotData(int x, int y);
  void DigDestroySlot(Ref<Slot> fromSlot, Ref<Slot> toSlot);
  Ref<Slot> DigCreateSlot(int x, int y);
  void DigCreateBlock(int x, int y);
  void DigCreateChip(int x, int y);
  void DigCreatePowerups(int x, int y);

  void DrawPartOutline(MapDataBoardPart& part);
  void createTutorialOutlineEffect(int x, int y, Side side);
  Routine doTutorialCursorAnimation(BoardPosition start, BoardPosition end);

  Vec2 anchor_{0};  // Where the board would lie without its centring shift.
  std::vector<Ref<SceneObject>> objTutorialEffects;
  Ref<SceneObject> objTutorialGuideCursor;
};

}  // namespace Fizzgrove
