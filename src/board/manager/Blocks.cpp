// Placing the blocks of a board.
#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/Slot.h"
#include "board/blocks/NumberChocolateBlock.h"
#include "board/blocks/containers/CandyFactory.h"
#include "board/blocks/containers/MilkCarton.h"
#include "board/blocks/containers/SpriteDrink.h"
#include "board/blocks/creatures/Crow.h"
#include "board/blocks/creatures/GreenSlimeParent.h"
#include "board/blocks/creatures/PastryBag.h"
#include "board/blocks/threads/Yarn.h"
#include "board/cells/Sides.h"
#include "board/cells/SlotGravity.h"

namespace Fizzgrove {
namespace {

constexpr int kHitPointLevels = 3;

// A run of block types and its templates. `{hp}` counts the run's hit points, and `{letter}` names its colours.
struct BlockFamily {
  // The family covers the types from `first` to `first + count - 1`, so these have to follow one
  // another in IBlockType.
  IBlockType first;
  int count;
  std::string_view key;
  // Stands before the cell's coordinates in the object's name, as in Block_3x4.
  std::string_view namePrefix = "Block_";
};

constexpr BlockFamily kBlockFamilies[] = {
    {IBlockType::ChocolateJail, 1, "ChocolateJail", "ChocolateJail_"},
    {IBlockType::CandyFactory_1, kChipColorCount, "Eff_jam_{letter}", "JamBottle_"},
    {IBlockType::Crunky_HP1, kHitPointLevels, "Obstacle_Crunky_lv{hp}"},
    {IBlockType::RescueFriend, 1, "Obstacle_gingerman_idle", "RescueFriend"},
    {IBlockType::Crow, 1, "Eff_Crow_idle"},
    {IBlockType::MagicalCrow, 1, "Eff_MC_idle"},
    {IBlockType::PastryBag, 1, "Obstacle_pastrybag_idle", "PastryBag_"},
    {IBlockType::Digging_HP1, kHitPointLevels, "Obstacle_D_normal_lv{hp}"},
    {IBlockType::Digging_HP1_Collect, kHitPointLevels, "Obstacle_D_normal_Candy_lv{hp}"},
    {IBlockType::Digging_HP1_Bomb1, kHitPointLevels, "Obstacle_D_Question_b1_lv{hp}"},
    {IBlockType::Digging_HP1_Bomb2, kHitPointLevels, "Obstacle_D_Question_b2_lv{hp}"},
    {IBlockType::Digging_HP1_Bomb3, kHitPointLevels, "Obstacle_D_Question_b3_lv{hp}"},
    {IBlockType::GreenSlime, 1, "Obstacle_Slime_body_idle", "Slime_"},
    {IBlockType::DiggingBlank, 1, "Obstacle_D_Blank", "DigBlank_"},
    {IBlockType::MilkCarton, 1, "Obstacle_MilkCarton", "MilkCorton_"},
    {IBlockType::Pocket, 1, "Obstacle_Pocket", "Pocket_"},
    {IBlockType::Digging_HP1_Treasure_G1, kHitPointLevels, "Obstacle_D_normal_Treasure_G1_lv{hp}"},
    {IBlockType::Digging_HP1_Treasure_G2, kHitPointLevels, "Obstacle_D_normal_Treasure_G2_lv{hp}"},
    {IBlockType::Digging_HP1_Treasure_G3, kHitPointLevels, "Obstacle_D_normal_Treasure_G3_lv{hp}"},
    {IBlockType::SpriteDrink_1_HP1, kChipColorCount* kHitPointLevels, "Obstacle_Sprite_Drink_{letter}", "SpriteDrink_"},
    {IBlockType::NumberChocolate, 1 + kChipColorCount, "Obstacle_Number_Chocolate", "NumberChocolate_"},
};

// The block is not initialised yet, and the cell does not know it.
Ref<BlockInterface> MakeBlock(Slot& slot, IBlockType type, std::string_view key, std::string_view namePrefix) {
  const auto made = ContentAssistant::main->GetItem(key, slot.object());
  if (!made) return {};
  made->name = fmt::format("{}{}x{}", namePrefix, slot.x, slot.y);
  const auto block = made->Get<BlockInterface>();
  // InitializeBlock reads the type and the slot, so both are set before the block leaves this
  // function.
  block->blockType = type;
  block->slot = &slot;
  return block;
}

Ref<BlockInterface> MakeBlock(Slot& slot, IBlockType type) {
  // The first family whose range holds the type decides. A type outside all ranges, such as Yarn,
  // gives an empty result; YarnLayer makes its blocks with a key of its own.
  for (const BlockFamily& family : kBlockFamilies) {
    const int index = type - family.first;
    if (index < 0 || index >= family.count) continue;
    // Multiplying before dividing spreads the colours evenly over the run. The drinks have three
    // types per colour, so index 7 gives 7 / 3 = colour 2, and in the candy factories the index is
    // the colour itself. Since index is below count, the result stays below kChipColorCount.
    const std::string_view letter = BoardManager::chipTypesSimple[index * kChipColorCount / family.count];
    // Both arguments are always passed, and a key uses only those it names. Crunky at index 2
    // becomes Obstacle_Crunky_lv3.
    const auto key = fmt::format(fmt::runtime(family.key), fmt::arg("hp", index + 1), fmt::arg("letter", letter));
    return MakeBlock(slot, type, key, family.namePrefix);
  }
  return {};
}

// Needs a block that MakeBlock has filled in. Kinds whose Initialize takes arguments return early;
// the others reach the plain call at the end.
void InitializeBlock(Ref<BlockInterface> block, const MapBoardData& data) {
  const BoardPosition cell = block->slot->Cell();
  if (const auto drink = block.As<SpriteDrink>()) {
    const int index = block->blockType - IBlockType::SpriteDrink_1_HP1;
    // The types run through the hit points within each colour: index 7 is 2 * 3 + 1, so colour 2
    // with the zero-based level 1.
    return drink->Initialize(index / kHitPointLevels, index % kHitPointLevels);
  }
  if (const auto chocolate = block.As<NumberChocolateBlock>()) {
    // A type that lies before NumberChocolate_1 gives a negative offset and gets a random colour
    // from the board data instead.
    const int color = block->blockType - IBlockType::NumberChocolate_1;
    return chocolate->Initialize(color >= 0 ? color : data.GetRandomChip(), data.inOrder[cell]);
  }
  if (const auto bag = block.As<PastryBag>()) {
    // Both counts are stored ahead of the common Initialize below, so that they are there when it
    // runs.
    bag->makeTurnCount = data.param1[cell];
    bag->makeChocolateCount = data.param2[cell];
  }
  block->Initialize();
}

template <typename Kind>
void ListIfOfKind(std::vector<Ref<Kind>>& list, Ref<BlockInterface> block) {
  // A block of another kind is passed over, so the caller can offer every new block to every list.
  if (const auto member = block.As<Kind>()) list.push_back(member);
}

// Lays the threads between cloth buttons. A thread is a straight run of yarn cells with a button at each end.
class YarnLayer {
 public:
  // Keeps references to the board and its current data, so a layer must not outlive either.
  // SetYarnBlocks makes one for a single run.
  explicit YarnLayer(BoardManager& board) : board_(board), data_(*board.boardData) {}

  // Stops one cell short of the far button, which lays its own thread back. With buttons in
  // columns 2 and 5, the thread from 2 covers 2, 3 and 4, and the one from 5 covers 5, 4 and 3, so
  // the cells between get yarn towards both ends.
  void LayThread(BoardPosition button, Side side) const {
    const int length = ThreadLength(button, side);
    BoardPosition cell = button;
    for (int i = 0; i < length; ++i, cell = cell + StepOf(side)) {
      if (const Ref<Yarn> yarn = EnsureYarn(cell)) yarn->CreateYarn(side);
    }
  }

  // Links in one direction only; the way back is linked from the far button. The walk ends at the
  // next button, or where a cell has no yarn block.
  void LinkThread(BoardPosition button, Side side) const {
    for (BoardPosition cell = button; YarnAt(cell) && YarnAt(cell + StepOf(side));) {
      const Ref<Yarn> next = YarnAt(cell + StepOf(side));
      YarnAt(cell)->SetSideYarn(side, next);
      if (next->clothButtonLevel > 0) return;
      cell = cell + StepOf(side);
    }
  }

 private:
  // The slot is tested first, so a cell without one ends the thread and its yarn data is not read.
  bool IsYarnCell(BoardPosition cell) const { return board_.GetSlot(cell) && data_.yarn[cell]; }
  Ref<Yarn> YarnAt(BoardPosition cell) const { return board_.GetBlock(cell.x, cell.y).As<Yarn>(); }

  // The steps to the next button on that side; 0 when the yarn ends before one.
  int ThreadLength(BoardPosition button, Side side) const {
    if (!IsYarnCell(button)) return 0;
    int length = 1;
    // From a button in column 2 to one in column 5 the walk passes 3 and 4 with lengths 1 and 2,
    // and returns 3 on reaching column 5.
    for (BoardPosition cell = button + StepOf(side); IsYarnCell(cell); cell = cell + StepOf(side), ++length) {
      if (data_.clothButton[cell] > 0) return length;
    }
    return 0;
  }

  // Empty when another block has the cell.
  Ref<Yarn> EnsureYarn(BoardPosition cell) const {
    // ThreadLength has already found a slot in each cell that LayThread passes here, so there is
    // no check.
    Slot& slot = *board_.GetSlot(cell);
    // Yarn from an earlier thread is used again, so crossing threads share the block of their
    // common cell.
    if (slot.block) return slot.block.As<Yarn>();
    const auto yarn = MakeBlock(slot, IBlockType::Yarn, "Yarn", "Yarn_").As<Yarn>();
    if (!yarn) return {};
    slot.SetBlock(yarn);
    yarn->Initialize();
    if (data_.clothButton[cell] > 0) yarn->CreateClothButton(data_.clothButton[cell]);
    return yarn;
  }

  BoardManager& board_;
  const MapBoardData& data_;
};

}  // namespace

void BoardManager::GenerateBlocks() {
  listCrowBlock.clear();
  listCandyFactory.clear();
  listPastryBag.clear();
  listSlime.clear();
  // Starts from zero because CompatibleCreateBlock only ever adds to it.
  remainRescueFriendInBoard = 0;
  for (const Ref<Slot> slot : AllSlots()) CompatibleCreateBlock(slot->x, slot->y, boardData->blocks[slot->Cell()]);
  // Runs after the loop, when the blank digging cells have put up their walls.
  SlotGravity::Reshading();
}

// Does nothing when the cell has no slot or the type belongs to no family, so the map data may
// hold types that are not made here.
void BoardManager::CompatibleCreateBlock(int x, int y, IBlockType type) {
  const Ref<Slot> slot = GetSlot(x, y);
  const Ref<BlockInterface> block = slot ? MakeBlock(*slot, type) : nullptr;
  if (!block) return;
  InitializeBlock(block, *boardData);
  slot->SetBlock(block);

  ListIfOfKind(listCandyFactory, block);
  ListIfOfKind(listCrowBlock, block);
  ListIfOfKind(listPastryBag, block);
  ListIfOfKind(listSlime, block);
  ListIfOfKind(listMilkCarton, block);
  ListIfOfKind(listNumberChocolate, block);
  if (type == IBlockType::RescueFriend) ++remainRescueFriendInBoard;
  // A blank digging cell is closed off: it can be neither crushed nor controlled, and has a wall
  // on each straight side.
  if (type == IBlockType::DiggingBlank) {
    slot->canBeCrush = slot->canBeControl = false;
    for (Side side : Utils::straightSides) slot->SetWall(side);
  }
}

void BoardManager::SetYarnBlocks() {
  const YarnLayer layer(*this);
  // All threads are laid before the first link. A thread leaves the far button's cell to that
  // button, so linking in the same pass could find no yarn there yet and stop a cell short.
  for (const auto pass : {&YarnLayer::LayThread, &YarnLayer::LinkThread}) {
    for (BoardPosition cell : kAllCells) {
      if (boardData->clothButton[cell] <= 0) continue;
      for (Side side : Utils::straightSides) (layer.*pass)(cell, side);
    }
  }
}

}  // namespace Fizzgrove
