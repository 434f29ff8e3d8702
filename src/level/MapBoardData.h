#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "level/ChipType.h"
#include "level/DropDirection.h"
#include "level/GoalTarget.h"
#include "level/Grid.h"
#include "level/IBlockType.h"
#include "level/MovingDirection.h"
#include "level/PositionMap.h"
#include "level/Powerup.h"
#include "level/RescueGingerManSize.h"
#include "level/parts/MapDataGeneratorDrop.h"
#include "level/parts/MapDataGeneratorSpecialDrop.h"
#include "level/parts/MapDataMovingSlot.h"
#include "level/parts/MapDataRotationSlot.h"

namespace Fizzgrove {

class RandomChipGenerator;
struct PacketGameMapData;

// One board of a level: a grid for each layer of its cells, and its generators, rails, gates and moving parts.
// The live board writes into it as chips and blocks come and go, so a level is built afresh for each play.
// docs/level-format.md describes the texts that it is read from and written to.
class MapBoardData {
 public:
  // `chips` holds kNoChip, kRandomChip or a colour 1 to 6 as read from text. FirstChipGeneration turns that into the
  // playing form: kNoChip or a colour id 0 to 5.
  static constexpr int kNoChip = -1;
  static constexpr int kRandomChip = 0;
  static constexpr int kAbsent = -1;  // A gate or tutorial coordinate that is not set.

  // The two codes above the colours that keep a cell empty at the start.
  static constexpr bool IsReservedChipCode(int code) { return code == 9 || code == 10; }

  MapBoardData() = default;
  explicit MapBoardData(const PacketGameMapData& packetData);

  int width = kBoardSide;
  int height = kBoardSide;
  bool isNewMap = false;  // Not in the board table yet.

  Grid<bool> slots{kBoardSide, kBoardSide, true};
  Grid<int> chips;
  Grid<Powerup> powerUps;
  Grid<IBlockType> blocks;
  Grid<int> param1;   // Pastry bag: turns between throws.
  Grid<int> param2;   // Pastry bag: chocolates in a throw.
  Grid<int> inOrder;  // Number chocolate: its turn to be released.
  Grid<bool> yarn;
  Grid<int> clothButton;
  Grid<int> ribbon;
  Grid<int> knot;

  Grid<int> rockCandyTile;
  Grid<bool> jellyTile;
  Grid<bool> milkTile;
  Grid<bool> safeObsSlot;
  Grid<RescueGingerManSize> rescueGinerManSize;  // At a figure's top-left cell; building spreads it over the figure.
  Grid<int> rescueGingerManSubPosX;
  Grid<int> rescueGingerManSubPosY;

  Grid<DropDirection> dropDirection;
  Grid<bool> dropLock;
  Grid<bool> wallsH;  // On the cell's top edge.
  Grid<bool> wallsV;  // On the cell's right edge.
  Grid<bool> dropWallsH;
  Grid<bool> dropWallsV;
  Grid<int> tunnel;
  Grid<int> teleport;
  Grid<bool> rail;
  Grid<int> railImage;
  PositionMap<BoardPosition> dicRailNextPosition;
  std::vector<MapDataMovingSlot> listMovingSlot;
  std::vector<MapDataRotationSlot> listRotationSlot;

  Grid<bool> bringDownGenerator;
  Grid<bool> bringDownGoal;
  PositionMap<MapDataGeneratorDrop> dicGeneratorDropBlock;
  PositionMap<MapDataGeneratorSpecialDrop> dicGeneratorSpecialDropBlock;
  std::array<int, kChipColorCount> dropBlockProb = {25, 25, 25, 25, 0, 0};
  int chipCount = 0;
  std::shared_ptr<RandomChipGenerator> ChipGenerator;  // Made by InitForGamePlay.

  int gateEnterX = kAbsent;
  int gateEnterY = kAbsent;
  int gateExitX = kAbsent;
  int gateExitY = kAbsent;
  int tutorial1X = kAbsent;
  int tutorial1Y = kAbsent;
  int tutorial2X = kAbsent;
  int tutorial2Y = kAbsent;

  // What the level editor puts back after a test play.
  Grid<bool> orgSlots{0, 0};
  Grid<int> orgChips{0, 0};
  Grid<IBlockType> orgBlocks{0, 0};
  Grid<int> orgTunnel{0, 0};
  Grid<RescueGingerManSize> orgRescueGingerManSize{0, 0};

  bool GetSlot(int x, int y) const { return slots.ValueOr(x, y); }
  int GetChip(int x, int y) const { return chips.ValueOr(x, y); }
  int GetChipDig(int digGridX, int digGridY) const;
  int GetChipCount() const;
  bool IsExitPosition(int x, int y) const { return x == gateExitX && y == gateExitY; }
  bool HasTutorial() const;

  // Play.
  void InitForGamePlay();
  void FirstChipGeneration();
  // Draws the colour (1 to 6) of one cell; with `unmatching`, one that completes no line or square.
  void NewRandomChipFirstGeneration(int x, int y, bool unmatching);
  int GetRandomChip() const;
  int GetRandomChipExceptOneColor(int exceptColorId) const;
  int GetRandomBringDown() const;
  // Brings one more colour into play. `liveSpecialDrops` are the weighted lists of the live board.
  void AddChipTypeInRandomList(PositionMap<MapDataGeneratorSpecialDrop>& liveSpecialDrops);
  // Each index of `objProb`, repeated by its weight.
  static std::vector<int> GenerateRandomList(std::span<const int> objProb);

  // Editing.
  void SetBlock(int x, int y, IBlockType type) { blocks(x, y) = type; }
  void SetChip(int x, int y, ChipType chipType, int chipID);
  void SetRailNextPosition(int x, int y, int nextX, int nextY);
  void RemoveRail(int x, int y);
  void SetRescueBear(int x, int y, int sizeW, int sizeH);
  void RemoveRescueBear(int x, int y) { rescueGinerManSize(x, y) = RescueGingerManSize::Null; }
  MapDataGeneratorDrop& AddGeneratorDropList(BoardPosition cell);
  MapDataGeneratorSpecialDrop& AddGeneratorSpecialDropList(BoardPosition cell);
  void RemoveGeneratorDropList(BoardPosition cell) { dicGeneratorDropBlock.erase(cell); }
  void RemoveGeneratorSpecialDropList(BoardPosition cell) { dicGeneratorSpecialDropBlock.erase(cell); }
  void SetGeneratorDropBlock(BoardPosition cell, int index, std::string_view blockName);
  void SetGeneratorSpecialDropBlock(BoardPosition cell, int index, std::string_view blockName, int prob);
  void AddRotationSlot(bool isGrid, int cx, int cy, int size, bool isClockwork);
  void RemoveRotationSlot(int cx, int cy);
  void AddMovingSlot(int sx, int sy, MovingDirection movingDirection, int sizeWidth, int sizeHeight, int moveCount);
  void RemoveMovingSlot(int sx, int sy);

  // The texts of a board row.
  std::string GetBoardJsonFormat(GoalTarget goalTarget) const;
  std::string GetSlotInfoJsonFormat(int x, int y, GoalTarget goalTarget) const;
  std::string GetRoadJsonFormat() const;
  std::string GetGeneratorDropJsonFormat() const;
  std::string GetGeneratorSpecialDropJsonFormat() const;
  std::string GetDropBlockProbJsonFormat() const;
  std::string GetMovingJsonFormat() const;
  std::string GetRotaitonJsonFormat() const;
  std::string GetMapParamJsonFormat() const;

 private:
  bool CompletesMatch(BoardPosition cell) const;
};

}  // namespace Fizzgrove
