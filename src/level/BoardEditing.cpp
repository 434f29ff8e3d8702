// The changes that the level editor and the text reader make to a board.
#include <algorithm>

#include "engine/core/Log.h"
#include "frame/Utils.h"
#include "level/MapData.h"

namespace Fizzgrove {
namespace {

// One code holds both the kind and the colour, so it is read twice.
MapDataDropBlock DropFromCode(std::string_view code) {
  return {MapData::GetChipTypeFromString(code), MapData::GetChipColorFromString(code)};
}

template <typename List>
List& AddList(PositionMap<List>& lists, BoardPosition cell) {
  // Looks up the cell's entry and creates it if there is none, so adding a list twice keeps the
  // drops already set.
  List& list = lists[cell];
  list.generatorParseX = cell.x;
  list.generatorParseY = cell.y;
  return list;
}

// The centre alone identifies a rotation slot, for adding as well as for removing.
auto CentredAt(int x, int y) {
  return [=](const MapDataRotationSlot& part) { return part.centerX == x && part.centerY == y; };
}

auto StartingAt(int x, int y) {
  return [=](const MapDataMovingSlot& part) { return part.startX == x && part.startY == y; };
}

// Up is positive because rows count from the bottom. An unknown direction gives no travel, so the
// target equals the start.
BoardPosition Travel(MovingDirection direction, int cells) {
  switch (direction) {
    case MovingDirection::Right: return {cells, 0};
    case MovingDirection::Up: return {0, cells};
    case MovingDirection::Left: return {-cells, 0};
    case MovingDirection::Down: return {0, -cells};
    default: return {};
  }
}

}  // namespace

// Writes the chip code and the power-up together so that the two layers agree. The kind decides
// whether chipID, the random code or the empty code is stored; kinds not listed leave both layers
// as they were.
void MapBoardData::SetChip(int x, int y, ChipType chipType, int chipID) {
  const auto write = [&](int code) {
    chips(x, y) = code;
    powerUps(x, y) = MapData::ChipTypeToPowerup(chipType);
  };
  switch (chipType) {
    case ChipType::SimpleChip:
    case ChipType::SimpleBomb:
    case ChipType::HBomb:
    case ChipType::VBomb:
    case ChipType::Chip2x2: write(chipID); break;
    case ChipType::None:
    case ChipType::BringDown:
    case ChipType::ChamelonChip:
    case ChipType::RainbowBomb:
    case ChipType::OreoCracker: write(kRandomChip); break;
    case ChipType::Empty: write(kNoChip); break;
    default: break;
  }
  // Runs for every kind, even one that wrote nothing: a block that cannot share its cell with a
  // chip is cleared.
  if (!MapData::IsBlockTypeIncludingChip(blocks(x, y))) blocks(x, y) = IBlockType::None;
}

// The map entry and the flag belong together, so both are set here and both are cleared in
// RemoveRail.
void MapBoardData::SetRailNextPosition(int x, int y, int nextX, int nextY) {
  dicRailNextPosition[{x, y}] = {nextX, nextY};
  rail(x, y) = true;
}

void MapBoardData::RemoveRail(int x, int y) {
  dicRailNextPosition.erase({x, y});
  rail(x, y) = false;
  railImage(x, y) = 0;
}

void MapBoardData::SetRescueBear(int x, int y, int sizeW, int sizeH) {
  // A size without an enum value is stored as value 0.
  rescueGinerManSize(x, y) = Utils::GetRescueGingerManSize(sizeW, sizeH);
}

MapDataGeneratorDrop& MapBoardData::AddGeneratorDropList(BoardPosition cell) {
  return AddList(dicGeneratorDropBlock, cell);
}

MapDataGeneratorSpecialDrop& MapBoardData::AddGeneratorSpecialDropList(BoardPosition cell) {
  return AddList(dicGeneratorSpecialDropBlock, cell);
}

void MapBoardData::SetGeneratorDropBlock(BoardPosition cell, int index, std::string_view blockName) {
  // The list is created on demand, but its drops are not: the index must already exist in
  // dropBlocks.
  AddGeneratorDropList(cell).dropBlocks.at(index) = DropFromCode(blockName);
}

void MapBoardData::SetGeneratorSpecialDropBlock(BoardPosition cell, int index, std::string_view blockName, int prob) {
  AddGeneratorSpecialDropList(cell).dropBlocks.at(index) = {DropFromCode(blockName), prob};
}

void MapBoardData::AddRotationSlot(bool isGrid, int cx, int cy, int size, bool isClockwork) {
  // A second slot on the same centre is refused with a warning, even if its size differs, and the
  // first stays unchanged.
  if (std::ranges::any_of(listRotationSlot, CentredAt(cx, cy))) return engine::Log::Warning("already exist");
  MapDataRotationSlot& part = listRotationSlot.emplace_back();
  part.centerX = cx;
  part.centerY = cy;
  part.size = size;
  part.isGrid = isGrid;
  part.isClockwork = isClockwork;
}

void MapBoardData::RemoveRotationSlot(int cx, int cy) { std::erase_if(listRotationSlot, CentredAt(cx, cy)); }

void MapBoardData::AddMovingSlot(int sx, int sy, MovingDirection movingDirection, int sizeWidth, int sizeHeight,
                                 int moveCount) {
  // Only the start cell is compared, so slots that overlap from different starts are both
  // accepted.
  if (std::ranges::any_of(listMovingSlot, StartingAt(sx, sy))) return engine::Log::Warning("already exist");
  const BoardPosition travel = Travel(movingDirection, moveCount);
  MapDataMovingSlot& part = listMovingSlot.emplace_back();
  part.startX = sx;
  part.startY = sy;
  // The target is where the start cell ends up: from (2,3), two cells to the left give (0,3).
  part.targetX = sx + travel.x;
  part.targetY = sy + travel.y;
  part.width = sizeWidth;
  part.height = sizeHeight;
}

void MapBoardData::RemoveMovingSlot(int sx, int sy) { std::erase_if(listMovingSlot, StartingAt(sx, sy)); }

}  // namespace Fizzgrove
