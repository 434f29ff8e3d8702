/*
 * Edits the goals of MapData::main in place; the handlers that change a goal then call Refresh,
 * which redraws all goals and the top menu from the level. A toggle chooses the goal that the
 * block buttons act on. The count fields, step buttons and automatic count work on their own goal,
 * whether it is chosen or not.
 */
#include "tools/maptool/menus/MapToolMainMenuCollect.h"

#include "level/MapData.h"
#include "tools/maptool/MapToolManager.h"
#include "tools/maptool/MapToolWidgets.h"
#include "tools/maptool/menus/MapToolTopMenu.h"

namespace Fizzgrove {
namespace {

// Returns the goal itself, not a copy, so that the handlers can assign through it.
MapDataCollectBlock& GoalAt(int index) { return MapData::main->collectBlocks.at(index); }

// Tells whether a cell adds one to a goal. Strength does not matter: a rockCandyTile of 2 counts
// once, as does a Crunky of HP3. Kinds without a case here count nowhere.
bool CountsTowards(CollectBlockType kind, const MapBoardData& board, BoardPosition cell) {
  const IBlockType block = board.blocks[cell];
  switch (kind) {
    case CollectBlockType::RescueGingerMan: return board.rescueGinerManSize[cell] != RescueGingerManSize::Null;
    case CollectBlockType::RockCandy: return board.rockCandyTile[cell] > 0;
    case CollectBlockType::Crunky: return IsBetween(block, IBlockType::Crunky_HP1, IBlockType::Crunky_HP3);
    case CollectBlockType::ChocolateJail: return block == IBlockType::ChocolateJail;
    // Jelly works the other way round: a cell counts while it has no jelly tile.
    case CollectBlockType::Jelly: return !board.jellyTile[cell];
    case CollectBlockType::DiggingCandy:
      return IsBetween(block, IBlockType::Digging_HP1_Collect, IBlockType::Digging_HP3_Collect);
    default: return false;
  }
}

}  // namespace

void MapToolMainMenuCollect::Configure(const Properties&) {
  ObjListSelectCollectBlock = Require("GoalList");
  ObjListSelectRescueBear = Require("FigureList");
  for (int i = 0; i < MapData::MaxCollect; ++i) {
    const auto goal = Require(fmt::format("Goal{}", i));
    ImageBlocks.push_back(goal->Require<Image>("Picture"));
    InputCollectCount.push_back(goal->Require<InputField>("Value"));
    ToggleCollectBlocks.push_back(goal->Require<Toggle>("Choose"));
    InputCollectCount[i]->onValueChanged.Add(
        {this, [this, i](const std::string& text) { OnChangedInputText(i, text); }});
    // Text that is no number, or a negative one, is ignored during typing; ending the edit puts
    // the stored count back into the field.
    InputCollectCount[i]->onEndEdit.Add({this, [this](const std::string&) { Refresh(); }});
    ToggleCollectBlocks[i]->onValueChanged.Add({this, [this, i](bool on) { OnChangedToggleBlocks(i, on); }});
    goal->Require<Button>("Auto")->onClick.Add({this, [this, i] { OnPressCollectAutoSet(i); }});
  }
  MapToolStep::Bind(*this, MapData::MaxCollect, {this, &MapToolMainMenuCollect::OnPressControlCountButton});
  for (const auto item : ObjListSelectCollectBlock->GetAllInChildren<Button>(true)) {
    item->onClick.Add({this, [this, item] { OnPressSelectBlock(item->object()->name); }});
  }
}

void MapToolMainMenuCollect::Reset() {
  // The toggle's own handler clears selectedBlockIndex and hides the lists, so neither is done
  // here.
  if (selectedBlockIndex) ToggleCollectBlocks[*selectedBlockIndex]->SetIsOn(false);
  Refresh();
}

void MapToolMainMenuCollect::Refresh() {
  MapToolManager& manager = MapToolManager::Instance();
  for (int i = 0; i < MapData::MaxCollect; ++i) {
    const MapDataCollectBlock& goal = GoalAt(i);
    InputCollectCount[i]->SetText(std::to_string(goal.count), false);
    ImageBlocks[i]->SetSprite(goal.blockType.empty() ? nullptr : manager.GetBlockSprite(goal.blockType));
    ImageBlocks[i]->SetAlpha(goal.count != 0 ? 1 : kMapToolUnusedAlpha);
  }
  manager.topMenu->RefreshCollect();
}

void MapToolMainMenuCollect::ShowLists() {
  const bool buriesFigures = selectedBlockIndex && GoalAt(*selectedBlockIndex).blockType == "RB";
  ObjListSelectCollectBlock->SetActive(selectedBlockIndex.has_value());
  ObjListSelectRescueBear->SetActive(buriesFigures);
  if (buriesFigures) MapToolManager::Instance().ToggleShowRescueBearLayer(true);
}

void MapToolMainMenuCollect::OnChangedToggleBlocks(int index, bool on) {
  selectedBlockIndex = on ? std::optional(index) : std::nullopt;
  ShowLists();
}

void MapToolMainMenuCollect::OnPressSelectBlock(const std::string& code) {
  if (!selectedBlockIndex) return;
  if (code == "X") {
    // This clears the count as well, whereas choosing another block below keeps it: a goal of 12
    // stays at 12 with the new type.
    GoalAt(*selectedBlockIndex) = {};
  } else if (Input::Held(Key::Shift)) {
    OpenBlockTypeSearch("collect", code);
  } else {
    GoalAt(*selectedBlockIndex).blockType = code;
  }
  ShowLists();
  Refresh();
}

void MapToolMainMenuCollect::OnChangedInputText(int index, std::string_view text) {
  const auto count = Strings::ToInt(text);
  if (!count || *count < 0) return;
  // A goal without a block type is held at 0, so typing 5 there stores 0 and the field returns to
  // 0.
  GoalAt(index).count = GoalAt(index).blockType.empty() ? 0 : *count;
  Refresh();
}

void MapToolMainMenuCollect::OnPressControlCountButton(std::string_view buttonName) {
  // The button's name carries both the goal's index and the change. The count stops at 0: 3 with a
  // change of -10 gives 0.
  const MapToolStep step(buttonName);
  MapDataCollectBlock& goal = GoalAt(step.index);
  if (!goal.blockType.empty()) goal.count = std::max(0, goal.count + step.change);
  Refresh();
}

void MapToolMainMenuCollect::OnPressCollectAutoSet(int index) {
  const MapBoardData& board = EditedBoard();
  const CollectBlockType kind = GoalAt(index).GetCollectBlockType();
  // Cells that are not slots are skipped, even if the board's data still holds a block there.
  const auto count = std::ranges::count_if(
      kAllCells, [&](BoardPosition cell) { return board.slots[cell] && CountsTowards(kind, board, cell); });
  // A result of 0 leaves the count as it was, so a number typed for a kind that CountsTowards does
  // not know is kept.
  if (count != 0) GoalAt(index).count = static_cast<int>(count);
  Refresh();
}

}  // namespace Fizzgrove
