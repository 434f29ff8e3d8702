/*
 * Runs the editor's sliding option panel and sets off the first load of the level data. Configure
 * looks up the widgets and ties them to the handlers. Start then fits the toggle and the panel to
 * the screen, hands the manager the episode and level that the top menu shows, and begins the
 * load. Copy remembers a level's number and enables the paste button; paste looks that number up
 * in the table.
 */
#include "tools/maptool/menus/MapToolOptionMenu.h"

#include "data/PlayerDataManager.h"
#include "frame/BuildNumber.h"
#include "level/MapData.h"
#include "tools/maptool/MapToolManager.h"
#include "tools/maptool/menus/MapToolTopMenu.h"

namespace Fizzgrove {
namespace {

constexpr float kPanelShownX = -159, kPanelHiddenX = 34;
constexpr float kPanelSlideSeconds = 0.5f;
constexpr float kTabletAspect = 0.75f;

}  // namespace

void MapToolOptionMenu::Configure(const Properties&) {
  ButtonLevelPaste = Require<Button>("LevelPaste");
  ToggleShowButton = Require<Toggle>("ShowOptions");
  ViewPanel = Require("ViewPanel");
  TextBuildNumber = Require<Text>("BuildNumber");
  ToggleShowButton->onValueChanged.Add({this, &MapToolOptionMenu::OnPressShowButton});
  OnClick("LevelCopy", {this, &MapToolOptionMenu::OnPressLevelCopy});
  OnClick("LevelPaste", {this, &MapToolOptionMenu::OnPressLevelPaste});
}

void MapToolOptionMenu::Start() {
  const bool isTablet = Screen::Size().y / Screen::Size().x == kTabletAspect || PlayerDataManager::Instance().IsIPad;
  // Passing false keeps the toggle from raising its event, which would start the slide; the next
  // line puts the panel in its place at once.
  ToggleShowButton->SetIsOn(!isTablet, false);
  ViewPanel->SetLocalPosition({isTablet ? kPanelHiddenX : kPanelShownX, ViewPanel->LocalPosition().y});
  TextBuildNumber->SetText(BuildNumber::GetSVNRevision());

  MapToolManager& manager = MapToolManager::Instance();
  // The selection and the zeroed episode count must be in place before WaitLoadData starts the
  // load.
  manager.CurrentSelectEpisodeIndex = manager.topMenu->DropDownEpisode->Value();
  manager.CurrentSelectLevelIndex = manager.topMenu->DropDownLevel->Value();
  MapData::MaxEpisode = 0;
  manager.WaitLoadData();
}

void MapToolOptionMenu::OnPressShowButton(bool on) {
  Tweens::LocalMoveX(ViewPanel, on ? kPanelShownX : kPanelHiddenX, kPanelSlideSeconds);
}

void MapToolOptionMenu::OnPressLevelCopy() {
  clipBoardCopyLevel = MapData::main->gid;
  ButtonLevelPaste->SetInteractable(true);
  MapToolManager::Instance().SetMessageLog(fmt::format("{} 레벨을 클립보드에 복사하였습니다.", clipBoardCopyLevel));
}

void MapToolOptionMenu::OnPressLevelPaste() {
  MapToolManager& manager = MapToolManager::Instance();
  // A new level can be copied before it is saved. Its number then has no entry in the table, and
  // the paste stops here with the current level unchanged.
  if (!MapData::dicServerGameData.contains(clipBoardCopyLevel)) {
    return manager.SetMessageLog(fmt::format("Level {} has not been saved yet.", clipBoardCopyLevel));
  }
  MapData::CopyAndPasteGameData(MapData::main->gid, clipBoardCopyLevel);
  manager.SetMessageLog(fmt::format("{} 레벨의 맵을 현재 맵에 복사하였습니다.", clipBoardCopyLevel));
}

}  // namespace Fizzgrove
