// Preparing a board for play, and drawing its chips.
#include "level/MapBoardData.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "level/MapData.h"
#include "level/difficulty/RandomChipGenerator.h"

namespace Fizzgrove {
namespace {

// Turns a board as read from text into one that is ready for play, and then serves its random
// draws. InitForGamePlay has to run before FirstChipGeneration, since without a generator a draw
// yields 0 and random cells would all get the same colour. While the first chips are laid, colours
// run from 1 to 6, and a last pass shifts them to ids from 0. Weights for objects to bring down
// belong to the level in MapData::main, not to the board.
constexpr int kMaxRedraws = 100;
constexpr int kAddedColorWeight = 20;
constexpr int kAddedSpecialDropWeight = 30;

// The neighbours that make a line or a square with a cell. A line repeats one, to fill its row of the table.
constexpr BoardPosition kMatchShapes[][3] = {
    {{0, 1}, {0, 2}, {0, 2}},     {{1, 0}, {2, 0}, {2, 0}},   {{0, -1}, {0, -2}, {0, -2}}, {{-1, 0}, {-2, 0}, {-2, 0}},
    {{-1, 0}, {1, 0}, {1, 0}},    {{0, -1}, {0, 1}, {0, 1}},  {{-1, 1}, {0, 1}, {-1, 0}},  {{0, 1}, {1, 1}, {1, 0}},
    {{-1, 0}, {-1, -1}, {0, -1}}, {{0, -1}, {1, -1}, {1, 0}},
};

// The chip code that a cell starts with, given what stands on it.
int StartCode(const MapBoardData& board, BoardPosition cell) {
  const IBlockType block = board.blocks[cell];
  // This comes before the slot check, so a first-turn number chocolate gets its code even without
  // a slot. NumberChocolate_3 gives 3, while plain NumberChocolate gives 0, which is kRandomChip,
  // and so has its colour drawn.
  if (MapData::IsNumberChocolate(block) && board.inOrder[cell] == 1) return block - IBlockType::NumberChocolate;
  if (!board.slots[cell]) return MapBoardData::kNoChip;
  if (block == IBlockType::None) return board.chips[cell];
  if (!MapData::IsBlockTypeIncludingChip(block)) return MapBoardData::kNoChip;
  // A block that holds a chip cannot be empty: kNoChip is raised to kRandomChip, while a set
  // colour such as 4 stays.
  return std::max(board.chips[cell], MapBoardData::kRandomChip);
}

}  // namespace

int MapBoardData::GetChipDig(int digGridX, int digGridY) const {
  return MapData::main ? MapData::main->chipsDig.ValueOr(digGridX, digGridY) : 0;
}

int MapBoardData::GetChipCount() const {
  return static_cast<int>(std::ranges::count_if(dropBlockProb, [](int weight) { return weight > 0; }));
}

bool MapBoardData::HasTutorial() const {
  return tutorial1X != kAbsent && tutorial1Y != kAbsent && tutorial2X != kAbsent && tutorial2Y != kAbsent;
}

void MapBoardData::InitForGamePlay() {
  chipCount = GetChipCount();
  ChipGenerator = std::make_shared<RandomChipGenerator>(dropBlockProb);
  for (MapDataMovingSlot& part : listMovingSlot) part.InitForGamePlay();
  for (MapDataRotationSlot& part : listRotationSlot) part.InitForGamePlay();

  if (!MapData::main) return;
  MapData& level = *MapData::main;
  level.dropRandomBringDown = GenerateRandomList(level.dropBringDownProb);
  if (level.target == GoalTarget::Digging) level.InitForDiggingMode();
}

void MapBoardData::FirstChipGeneration() {
  // All start codes are set before the first draw, so that a draw is also checked against fixed
  // colours in cells visited later.
  for (BoardPosition cell : kAllCells) chips[cell] = StartCode(*this, cell);
  for (BoardPosition cell : kAllCells) {
    if (chips[cell] == kRandomChip) NewRandomChipFirstGeneration(cell.x, cell.y, true);
  }
  for (BoardPosition cell : kAllCells) {
    // The shift waits until the draws are done, because match checks compare colours in the 1 to 6
    // form.
    if (chips[cell] > 0 && !IsReservedChipCode(chips[cell])) --chips[cell];
  }
}

void MapBoardData::NewRandomChipFirstGeneration(int x, int y, bool unmatching) {
  // After 100 redraws the last colour stands even if it matches, so the loop ends where no colour
  // fits. Without `unmatching` there is a single draw.
  int redraws = unmatching ? kMaxRedraws : 0;
  do {
    chips(x, y) = GetRandomChip() + 1;
  } while (redraws-- > 0 && CompletesMatch({x, y}));
}

bool MapBoardData::CompletesMatch(BoardPosition cell) const {
  const auto hasSameColor = [&](BoardPosition step) {
    return GetChip(cell.x + step.x, cell.y + step.y) == chips[cell];
  };
  return std::ranges::any_of(kMatchShapes, [&](const auto& shape) { return std::ranges::all_of(shape, hasSameColor); });
}

int MapBoardData::GetRandomChip() const { return ChipGenerator ? ChipGenerator->GetRandomChip() : 0; }

int MapBoardData::GetRandomChipExceptOneColor(int exceptColorId) const {
  return ChipGenerator ? ChipGenerator->GetRandomChipExcept(exceptColorId) : 0;
}

int MapBoardData::GetRandomBringDown() const {
  // The list is empty when no kind has a positive weight; kind 0 is then the answer.
  if (!MapData::main || MapData::main->dropRandomBringDown.empty()) return 0;
  return engine::Random::Rules().Pick(MapData::main->dropRandomBringDown);
}

void MapBoardData::AddChipTypeInRandomList(PositionMap<MapDataGeneratorSpecialDrop>& liveSpecialDrops) {
  if (ChipGenerator) ChipGenerator->AddChipTypeToRandomList(kAddedColorWeight);
  if (liveSpecialDrops.empty()) return;

  // A colour stays here only if no list on the board drops it with a positive weight.
  std::vector<int> unusedColors = {1, 2, 3, 4, 5, 6};
  for (const auto& [cell, list] : liveSpecialDrops) {
    for (const MapDataDropProbBlock& drop : list.dropBlocks) {
      if (drop.prob > 0) std::erase(unusedColors, drop.chipColor);
    }
  }
  if (unusedColors.empty()) return;

  // Picked once, outside the loop, so that all the lists gain the same colour.
  const int color = engine::Random::Rules().Pick(unusedColors);
  for (auto& [cell, list] : liveSpecialDrops) {
    list.dropBlocks[color - 1] = {{ChipType::SimpleChip, color}, kAddedSpecialDropWeight};
    // The total grows with the new entry's weight, for example from 100 to 130.
    list.totalProb += kAddedSpecialDropWeight;
  }
}

std::vector<int> MapBoardData::GenerateRandomList(std::span<const int> objProb) {
  std::vector<int> list;
  // Weights {2, 0, 1} give {0, 0, 2}, so an even pick returns index 0 twice as often as 2. A
  // negative weight counts as 0, as it would otherwise turn into a huge repeat count.
  for (int index = 0; index < std::ssize(objProb); ++index) list.insert(list.end(), std::max(0, objProb[index]), index);
  return list;
}

}  // namespace Fizzgrove
