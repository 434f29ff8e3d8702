/*
 * Sets up the level editor when its scene loads and passes the game's calls on to it. Awake fixes
 * the resolution, makes a fresh level and installs the scene as the editor's hooks; Start then
 * registers it with the scene control, readies the top menu and lifts the loading overlay. From
 * then on the hooks hand their work to MapToolManager, its top menu or the alarm popup, and keep
 * no state here.
 */
#include "tools/maptool/SceneMapTool.h"

#include "frame/scenes/SceneControlManager.h"
#include "level/MapData.h"
#include "platform/console/DebugConsole.h"
#include "tools/maptool/MapToolManager.h"
#include "tools/maptool/MapToolWidgets.h"
#include "tools/maptool/board/MapToolBoardParts.h"
#include "tools/maptool/board/MapToolSlot.h"
#include "tools/maptool/menus/MapToolGeneratorMenu.h"
#include "tools/maptool/menus/MapToolGeneratorSpecialMenu.h"
#include "tools/maptool/menus/MapToolMainMenu.h"
#include "tools/maptool/menus/MapToolMainMenuCollect.h"
#include "tools/maptool/menus/MapToolMainMenuMode.h"
#include "tools/maptool/menus/MapToolOptionMenu.h"
#include "tools/maptool/menus/MapToolTopMenu.h"
#include "tools/maptool/palettes/MapToolPalettes.h"
#include "tools/maptool/palettes/MapToolSlotSubMenus.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

constexpr int kEditorWidth = 1280, kEditorHeight = 720;

}  // namespace

void SceneMapTool::Awake() {
  SceneClass::Awake();
  Screen::SetResolution(kEditorWidth, kEditorHeight);
  // EditedBoard reads through this pointer, so it is set before the hooks are installed and the
  // game can call in.
  MapData::main = std::make_shared<MapData>();
  Install(this);
}

void SceneMapTool::Start() {
  SceneControlManager::Instance().SetFirstMapToolSet(this);
  platform::DebugConsole::Launch();
  MapToolManager::Instance().topMenu->RefreshSaveAndPlayButtonInteractive();
  // Comes last, so that the overlay covers the set-up above.
  UIManager::Instance().HideLoading();
}

// Being loaded is not enough to tell, since the scene outlives the switch to a test play; the
// current scene type decides.
bool SceneMapTool::IsEditing() const { return SceneControlManager::Instance().CurrentSceneType == SceneType::MapTool; }

void SceneMapTool::ShowAlarm(const std::string& title, const std::string& text) { ShowMapToolAlarm(title, text); }

void SceneMapTool::MapDataReset() { MapToolManager::Instance().MapDataReset(); }

void SceneMapTool::ChangeLevel(int level) { MapToolManager::Instance().topMenu->ChangeLevel(level); }

void SceneMapTool::EndTestGamePlay() { MapToolManager::Instance().EndTestGamePlay(); }

// Must run before a layout that names one of these classes is built. A new editor behaviour that
// layouts use has to join one of the lists.
void RegisterMapToolBehaviours() {
  RegisterBehaviours<SceneMapTool, MapToolManager, MapToolCodeImage, MapToolSlot, MapToolBoardParts,
                     MapToolMovingButton, MapToolRotationButton>();
  RegisterBehaviours<MapToolTopMenu, MapToolOptionMenu, MapToolMainMenu, MapToolMainMenuCollect, MapToolMainMenuDrop,
                     MapToolMainMenuMode, MapToolWeights, MapToolSubLevelList, MapToolGeneratorMenu, GeneratorDropList,
                     MapToolGeneratorSpecialMenu, GeneratorSpecialDropList>();
  RegisterBehaviours<MapToolSelectObject, MapToolSelectObjectObstacle, MapToolSelectObjectTabDirection,
                     MapToolSelectObjectTabSlot, MapToolSelectObjectRescueBear, MapToolMainMenuSlotSubMenuMoving,
                     MapToolMainMenuSlotSubMenuRotation>();
  RegisterBehaviours<MapToolSelectObjectSubMenuCement, MapToolSelectObjectSubMenuNumberChocolate,
                     MapToolSelectObjectSubMenuSpriteDrink, MapToolSelectObjectSubMenuRail,
                     MapToolSelectObjectSubMenuTunnel, MapToolSelectObjectSubMenuRibbon>();
}

}  // namespace Fizzgrove
