/*
 * Shows the panel that fits the level's target and writes changes straight into MapData::main.
 * Reset loads the controls from the level. Choosing, adding and removing a board all end in
 * OnSelectDropDownSubLevel, which sets the level's current board index and then has the manager
 * reset the board data, in that order.
 */
#include "tools/maptool/menus/MapToolMainMenuMode.h"

#include "level/MapData.h"
#include "tools/maptool/MapToolManager.h"

namespace Fizzgrove {
namespace {

// Modes may share a panel, as BringDown and CollectCracker do. A mode that is not listed gets the
// panel "NoModeSubMenu".
constexpr std::pair<GoalTarget, std::string_view> kModeSubMenus[] = {
    {GoalTarget::RescueVS, "ModeSubMenuRescueVS"},   {GoalTarget::Marzipath, "ModeSubMenuMarzipath"},
    {GoalTarget::BringDown, "ModeSubMenuBringDown"}, {GoalTarget::CollectCracker, "ModeSubMenuBringDown"},
    {GoalTarget::BonusRoulette, "ModeSubMenuBonus"}, {GoalTarget::BonusScore, "ModeSubMenuBonus"},
    {GoalTarget::Digging, "ModeSubMenuDigging"},
};

void OnValueChangeBringDownKeepShowObject(const std::string& text) {
  // Text that does not parse as a number stores 0.
  MapData::main->keepShowBringDownObjectCount = Strings::ToInt(text).value_or(0);
}

}  // namespace

void MapToolSubLevelList::Configure(const Properties&) {
  DropDownSubLevel = Require<Dropdown>("SubLevel");
  DropDownSubLevel->onValueChanged.Add({this, &MapToolSubLevelList::OnSelectDropDownSubLevel});
  OnClick("PrevSubLevel", {this, [this] { DropDownSubLevel->SetValue(DropDownSubLevel->Value() - 1); }});
  OnClick("NextSubLevel", {this, [this] { DropDownSubLevel->SetValue(DropDownSubLevel->Value() + 1); }});
  OnClick("NewSubLevel", {this, &MapToolSubLevelList::OnPressButtonNewSubLevel});
  OnClick("RemoveSubLevel", {this, &MapToolSubLevelList::OnPressButtonRemoveSubLevel});
}

void MapToolSubLevelList::ResetSubLevelList() {
  const MapData& level = *MapData::main;
  std::vector<std::string> options;
  for (int board = 1; board <= level.SubMapCount(); ++board)
    options.push_back(fmt::format("{} - {}", level.gid, board));
  DropDownSubLevel->SetOptions(std::move(options));
  DropDownSubLevel->SetValue(level.currentBoardDataIndex, false);
}

void MapToolSubLevelList::OnSelectDropDownSubLevel(int index) {
  MapData::main->currentBoardDataIndex = index;
  MapToolManager::Instance().ResetCurrentBoardData();
}

void MapToolSubLevelList::OnPressButtonNewSubLevel() {
  MapData::main->AddNewSubMap();
  // The new board is taken to be the last one: if there are now 3 boards, index 2 is opened.
  OnSelectDropDownSubLevel(MapData::main->SubMapCount() - 1);
}

void MapToolSubLevelList::OnPressButtonRemoveSubLevel() {
  MapData::main->RemoveSubMap(MapData::main->currentBoardDataIndex);
  // After a removal the old index may lie past the end or mean another board, so the first one is
  // opened.
  OnSelectDropDownSubLevel(0);
}

void MapToolMainMenuMode::Configure(const Properties&) {
  for (const auto& [mode, name] : kModeSubMenus) dicModeSubMenu[mode] = Require(name);
  noSubMenu_ = Require("NoModeSubMenu");
  subLevelLists_ = object()->GetAllInChildren<MapToolSubLevelList>(true);

  bringDownWeights_ = Require<MapToolWeights>("ModeSubMenuBringDown");
  // The span is made anew on each call and so follows MapData::main; a stored span would keep
  // pointing into the level it was taken from.
  bringDownWeights_->weights = []() -> std::span<int> { return MapData::main->dropBringDownProb; };
  bossThrowWeights_ = Require<MapToolWeights>("ModeSubMenuRescueVS");
  bossThrowWeights_->weights = []() -> std::span<int> { return MapData::main->bossThrowObsProbs; };
  InputFieldBringDownKeepShowObject = Require<InputField>("KeepShow");
  InputFieldBringDownKeepShowObject->onValueChanged.Add(&OnValueChangeBringDownKeepShowObject);

  ToggleDiggingDirections = Require("DiggingDirections")->GetAllInChildren<Toggle>(true);
  for (int i = 0; i < std::ssize(ToggleDiggingDirections); ++i) {
    ToggleDiggingDirections[i]->onValueChanged.Add({this, [i](bool on) {
                                                      // Directions are stored from 1, so the third toggle
                                                      // stores 3. Only the toggle that turns on writes, so
                                                      // the one turning off cannot overwrite the choice.
                                                      if (on) MapData::main->diggingScrollDirection = i + 1;
                                                    }});
  }
}

void MapToolMainMenuMode::Reset() {
  const MapData& level = *MapData::main;
  ShowModeSubMenu(level.target);
  bringDownWeights_->Refresh();
  bossThrowWeights_->Refresh();
  InputFieldBringDownKeepShowObject->SetText(std::to_string(level.keepShowBringDownObjectCount), false);
  SetDiggingDirection(level.diggingScrollDirection);
  for (const auto list : subLevelLists_) list->ResetSubLevelList();
}

void MapToolMainMenuMode::ShowModeSubMenu(GoalTarget mode) {
  const auto found = dicModeSubMenu.find(mode);
  const Ref<SceneObject> shown = found == dicModeSubMenu.end() ? noSubMenu_ : found->second;
  // Each direct child but the chosen panel is hidden, so a control meant to stay visible in all
  // modes cannot be placed directly under this object.
  for (const auto panel : object()->Children()) panel->SetActive(panel == shown);
}

void MapToolMainMenuMode::SetDiggingDirection(int direction) {
  // A direction without a toggle, such as 0, leaves the toggles as they were.
  if (direction < 1 || direction > std::ssize(ToggleDiggingDirections)) return;
  ToggleDiggingDirections[direction - 1]->SetIsOn(true, false);
}

}  // namespace Fizzgrove
