#pragma once

#include <map>
#include <vector>

#include "level/EditorHooks.h"
#include "level/GoalTarget.h"
#include "tools/maptool/menus/MapToolWeights.h"

namespace Fizzgrove {

// Chooses, adds and removes the boards of a level that has several.
class MapToolSubLevelList : public Behaviour {
 public:
  void ResetSubLevelList();

  void Configure(const Properties& properties) override;

 private:
  void OnSelectDropDownSubLevel(int index);
  void OnPressButtonNewSubLevel();
  void OnPressButtonRemoveSubLevel();

  Ref<Dropdown> DropDownSubLevel;
};

// The mode panel. It shows what the level's game mode has to set: boards, objects to bring down, what the boss throws,
// or the way to dig.
class MapToolMainMenuMode : public Behaviour {
 public:
  static constexpr int MaxBossThrowBlockCount = EditorHooks::MaxBossThrowBlockCount;

  // Shows the level under edit.
  void Reset();

  void Configure(const Properties& properties) override;

 private:
  void ShowModeSubMenu(GoalTarget mode);
  void SetDiggingDirection(int direction);

  std::map<GoalTarget, Ref<SceneObject>> dicModeSubMenu;
  Ref<SceneObject> noSubMenu_;
  Ref<MapToolWeights> bringDownWeights_, bossThrowWeights_;
  std::vector<Ref<MapToolSubLevelList>> subLevelLists_;
  Ref<InputField> InputFieldBringDownKeepShowObject;
  std::vector<Ref<Toggle>> ToggleDiggingDirections;
};

}  // namespace Fizzgrove
