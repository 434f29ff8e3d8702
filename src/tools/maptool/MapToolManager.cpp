/*
 * Runs the level editor: it loads the level tables, turns palette picks and strokes over the cells
 * into edits, and swaps in a copy for test play. A pick leaves a menu type and a code; a touched
 * cell hands both to the brush, which writes the board, and then the whole board and its menus are
 * redrawn from that data. Loading goes in a chain, game data before map data, under one server
 * job. Configure has to find the widgets before Awake creates the cells, since those are placed in
 * its groups.
 */
#include "tools/maptool/MapToolManager.h"

#include "level/MapData.h"
#include "net/NetRequests.h"
#include "tools/maptool/MapToolWidgets.h"
#include "tools/maptool/board/MapToolBoardParts.h"
#include "tools/maptool/board/MapToolSlot.h"
#include "tools/maptool/menus/MapToolGeneratorMenu.h"
#include "tools/maptool/menus/MapToolGeneratorSpecialMenu.h"
#include "tools/maptool/menus/MapToolMainMenuCollect.h"
#include "tools/maptool/menus/MapToolMainMenuMode.h"
#include "tools/maptool/menus/MapToolTopMenu.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {
namespace {

constexpr float kMessageSeconds = 4;
constexpr int kThickRockCandy = 2;

bool IsInLockedDirectionGroup(const SceneObject& item) {
  return item.Parent()->name.starts_with("GroupDirection") && item.Parent()->GetInChildren<Toggle>(true)->IsOn();
}

}  // namespace

void MapToolManager::Configure(const Properties& properties) {
  for (const Properties& row : properties.Rows()) {
    dicSpriteBlockList[row.Get<std::string>("code")] = row.Get<const Sprite*>("sprite");
  }
  topMenu = Require<MapToolTopMenu>("TopMenu");
  boardParts = Require<MapToolBoardParts>("BoardArea");
  generatorMenu = Require<MapToolGeneratorMenu>("GeneratorMenu");
  generatorSpecialMenu = Require<MapToolGeneratorSpecialMenu>("GeneratorSpecialMenu");
  mainMenuCollect = Require<MapToolMainMenuCollect>("PanelCollect");
  mainMenuDrop = Require<MapToolMainMenuDrop>("PanelDrop");
  mainMenuMode = Require<MapToolMainMenuMode>("PanelMode");
  TextMessageLog = Require<Text>("MessageLog");
  ObjSelectedItemInfo = Require("SelectedItemInfo");
  ImageSelectedItemInfo = ObjSelectedItemInfo->Require<Image>("Picture");
  TextSelectedItemInfo = ObjSelectedItemInfo->Require<Text>("Code");
  ObjGroupLayerMenu = Require("LayerMenu");
  GroupCells = Require("Cells");
  GroupMovingPoint = Require("GroupMovingPoint");
  GroupRotationPoint = Require("GroupRotationPoint");
  ObjParentRescueGingerMan = Require("Figures");

  Require<Toggle>("ShowGravity")->onValueChanged.Add({this, &MapToolManager::ToggleShowDirectionLayer});
  Require<Toggle>("ShowMoving")->onValueChanged.Add({this, &MapToolManager::ToggleShowMovingLayer});
  Require<Toggle>("ShowRotating")->onValueChanged.Add({this, &MapToolManager::ToggleShowRotationLayer});
  Require<Toggle>("ShowFigures")->onValueChanged.Add({this, &MapToolManager::ToggleShowRescueBearLayer});
  OnClick("AllBackTile", {this, &MapToolManager::OnPressOptionAllBackTile});
}

void MapToolManager::Awake() {
  SingletonBehaviour::Awake();
  // From the top right, so that the walls on those two edges lie over the neighbours.
  for (const BoardPosition cell : kAllCellsByRow | std::views::reverse) CreateCell(cell);
}

void MapToolManager::CreateCell(BoardPosition cell) {
  // Row by row, the same formula as in SlotAt: cell (2, 1) has index BOARD_MAX_COL + 2.
  const auto slot = SlotsInfo[cell.y * BOARD_MAX_COL + cell.x] = Instantiate<MapToolSlot>("MapToolCell", GroupCells);
  slot->Place(cell, ObjParentRescueGingerMan);
  const auto trigger = slot->Get<EventTrigger>();
  trigger->onDown.Add({this, [this, cell](const PointerEvent& event) { OnSelectSlot(cell, event.button); }});
  trigger->onEnter.Add({this, [this, cell](const PointerEvent& event) {
                          // Entering a cell edits it only during a stroke, so moving the pointer
                          // over the board without a button held changes nothing.
                          if (prevInputDownSlot) OnSelectSlot(cell, event.button);
                        }});
}

Vec2 MapToolManager::CentreOf(BoardPosition cell) {
  // The halves are whole numbers: column BOARD_MAX_COL / 2 has its centre at x = 0, the next one
  // at 50 and the one before at -50.
  return Vec2(cell.x - BOARD_MAX_COL / 2, cell.y - BOARD_MAX_ROW / 2) * kCellSize;
}

void MapToolManager::Update() {
  // Asked each frame rather than on a release event, so a stroke also ends when the button is let
  // go outside the cells.
  if (!Input::Held(Key::Pointer) && !Input::Held(Key::RightPointer)) prevInputDownSlot = nullptr;
  serverJob.Watch();
  FadeMessage();
}

// ---- Loading

void MapToolManager::WaitLoadData() {
  hasLoadedData_ = false;
  serverJob.Begin({this, &MapToolManager::OfferToLoadAgain});
  NetRequestLoadGameData::Request({this, &MapToolManager::RecvGameData});
}

void MapToolManager::ReloadKeepingLevel() {
  CurrentSelectEpisodeIndex = topMenu->DropDownEpisode->Value();
  CurrentSelectLevelIndex = topMenu->DropDownLevel->Value();
  // The pointer keeps the edited level alive while the tables are replaced. RecvMapData shows the
  // positions saved above and then takes the level back.
  levelToKeep_ = MapData::main;
  WaitLoadData();
}

void MapToolManager::OfferToLoadAgain(std::string_view why) {
  // Yes starts the whole load again, from the game data on. A level kept for the reload is still
  // held then, as only RecvMapData gives it up, after success.
  PopupManager::Instance().OpenCommonPopup(PopupType::PopupCommonYesNo, "Not loaded",
                                           fmt::format("{}\nLoad the levels again?", why),
                                           {.actionEvent = {this, &MapToolManager::WaitLoadData}});
}

void MapToolManager::RecvGameData(const ResPacketLoadGameData* reply) {
  // A null reply is a failure; the chain stops here and the map data is not asked for.
  if (!serverJob.Check(reply != nullptr)) return;
  Log::Info("RecvedGameData");
  MapData::ReceiveServerGameData(reply->game);
  NetRequestLoadMapData::Request({this, &MapToolManager::RecvMapData});
}

void MapToolManager::RecvMapData(const ResPacketLoadMapData* reply) {
  if (!serverJob.Check(reply != nullptr)) return;
  Log::Info("RecvedMapData");
  MapData::ReceiveServerMapData(reply->map);
  hasLoadedData_ = true;
  serverJob.End();

  topMenu->ResetEpisodeList(MapData::MaxEpisode);
  // Positions count from 0, so with 20 episodes 19 is the last valid one.
  if (CurrentSelectEpisodeIndex >= MapData::MaxEpisode) {
    PopupManager::Instance().OpenCommonPopup(PopupType::PopupCommonInfo, "Error",
                                             "해당 에피소드가 없어 1 에피소드로 이동합니다.");
    CurrentSelectEpisodeIndex = CurrentSelectLevelIndex = 0;
  }
  topMenu->OnSelectDropDownEpisode(CurrentSelectEpisodeIndex);
  topMenu->DropDownLevel->SetValue(CurrentSelectLevelIndex);
  // The exchange empties levelToKeep_ whatever the outcome. The edits come back only if the level
  // now chosen has the same gid; after the fall back to the first episode, say, a level from a
  // later one is let go.
  if (const auto kept = std::exchange(levelToKeep_, nullptr); kept && kept->gid == MapData::main->gid) {
    MapData::main = kept;
    Reset();
  }
}

// ---- Showing the level

void MapToolManager::Reset() {
  ObjSelectedItemInfo->SetActive(false);
  // With no code selected a left press edits nothing, while a right press still clears.
  SelectedSpriteKey.clear();
  topMenu->Reset();
  mainMenuCollect->Reset();
  ResetCurrentBoardData();
}

void MapToolManager::MapDataReset() {
  MapData::main->Reset();
  MapData::main->MapToolReset();
  Reset();
}

void MapToolManager::ResetCurrentBoardData() {
  mainMenuDrop->Refresh();
  mainMenuMode->Reset();
  generatorMenu->Reset();
  generatorSpecialMenu->Reset();
  RedrawBoard();
  for (const auto layer : ObjGroupLayerMenu->GetAllInChildren<Toggle>()) layer->SetIsOn(true);
}

// An edit may reach beyond its cell (a gate moves, numbers close up), so all cells are drawn after each.
void MapToolManager::RedrawBoard() {
  // At most one cell is told that it is the selected rail position.
  for (const BoardPosition cell : kAllCells) SlotAt(cell)->Show(EditedBoard(), brush_.selectedRailPosition == cell);
  generatorMenu->RefreshGeneratorList();
  generatorSpecialMenu->RefreshGeneratorList();
  boardParts->Refresh();
}

void MapToolManager::ToggleShowDirectionLayer(bool on) {
  for (const auto slot : SlotsInfo) slot->SetActiveDirectionLayer(on);
}

const Sprite* MapToolManager::GetBlockSprite(std::string_view code) const {
  if (const auto found = dicSpriteBlockList.find(code); found != dicSpriteBlockList.end()) return found->second;
  Log::Warning("{} : key is not contain", code);
  return nullptr;
}

const Sprite* MapToolManager::GetBlockSprite(ChipType chipType, int chipID) const {
  return GetBlockSprite(MapData::GetChipJsonFormat(chipType, chipID));
}

const Sprite* MapToolManager::GetBlockSprite(IBlockType blockType) const {
  return GetBlockSprite(MapData::GetBlockJsonFormat(blockType));
}

void MapToolManager::SetMessageLog(std::string_view text) {
  TextMessageLog->SetText(text);
  TextMessageLog->SetColor(Color::White());
  tweenMessageTime = kMessageSeconds;
}

void MapToolManager::FadeMessage() {
  if (tweenMessageTime < 0) return;
  // The countdown doubles as the opacity: 1 second after a message it stands at 3 and the alpha at
  // 0.75. It stops once below 0, where the clamp has left the text invisible.
  tweenMessageTime -= Time::Delta();
  TextMessageLog->SetAlpha(Clamp01(tweenMessageTime / kMessageSeconds));
}

// ---- Editing

void MapToolManager::OnSelectItem(MapToolMenuType menuType, const std::string& code) {
  const bool isKnown = dicSpriteBlockList.contains(code);
  SelectedMenuType = menuType;
  // An unknown code drops the earlier selection too, so a stroke cannot go on with the old one.
  SelectedSpriteKey = isKnown ? code : "";
  ObjSelectedItemInfo->SetActive(isKnown);
  if (!isKnown) return;
  ImageSelectedItemInfo->SetSprite(GetBlockSprite(code));
  ImageSelectedItemInfo->SetColor(Color::White());
  TextSelectedItemInfo->SetText(code);
}

void MapToolManager::OnSelectItem(MapToolMenuType menuType, Ref<SceneObject> paletteObject) {
  OnSelectItem(menuType, paletteObject->name);
  if (menuType != MapToolMenuType::Direction || !IsInLockedDirectionGroup(*paletteObject)) return;
  // Added after the picture lookup, which therefore uses the plain code; the red tint and the text
  // show the lock.
  SelectedSpriteKey += 'L';
  ImageSelectedItemInfo->SetColor(kMapToolRed);
  TextSelectedItemInfo->SetText(SelectedSpriteKey);
}

void MapToolManager::OnSelectSlot(BoardPosition cell, PointerButton button) {
  // A cell counts once until the stroke leaves it: the press and an enter event for the same cell
  // make one edit, while coming back from a neighbour makes another.
  if (std::exchange(prevInputDownSlot, SlotAt(cell)) == SlotAt(cell)) return;
  if (button == PointerButton::Right) {
    brush_.Clear(EditedBoard(), cell);
  } else if (!SelectedSpriteKey.empty() && !RefusesTouch(cell)) {
    brush_.Apply(EditedBoard(), cell, SelectedMenuType, SelectedSpriteKey);
  }
  // Read after the brush has run, so that the tint shows the state this touch leaves.
  if (SelectedSpriteKey == "Rail") {
    ImageSelectedItemInfo->SetColor(brush_.selectedRailPosition ? kMapToolRed : Color::White());
  }
  RedrawBoard();
}

// A mark that is there already can still be taken away.
bool MapToolManager::RefusesTouch(BoardPosition cell) {
  const bool placesMark =
      SelectedMenuType == MapToolMenuType::Direction && (SelectedSpriteKey == "BDS" || SelectedSpriteKey == "BDE");
  const MapBoardData& board = EditedBoard();
  if (!placesMark || MapData::KeepsBringDownMarks(MapData::main->target) || board.bringDownGenerator[cell] ||
      board.bringDownGoal[cell]) {
    return false;
  }
  SetMessageLog("Goal in and Goal out are kept only in BringDown and CollectCracker levels.");
  return true;
}

void MapToolManager::OnPressOptionAllBackTile() {
  MapBoardData& board = EditedBoard();
  for (const BoardPosition cell : kAllCells) {
    // Existing values are overwritten, and cells without a slot are passed over.
    if (board.slots[cell]) board.rockCandyTile[cell] = kThickRockCandy;
  }
  RedrawBoard();
}

// ---- Test play

void MapToolManager::InitTestGamePlay() {
  levelUnderTest_ = MapData::main;
  MapData::main = std::make_shared<MapData>(*levelUnderTest_);
  // The boards are held by pointer, so each is copied as well; with shared boards, changes made in
  // play would reach the level under edit.
  for (auto& board : MapData::main->listBoardData) board = std::make_shared<MapBoardData>(*board);
  // The goals and the boards may have been edited since the level was read.
  MapData::main->ChooseGoalPictures();
}

void MapToolManager::EndTestGamePlay() {
  // The exchange makes a second call, or one without a test play, do nothing.
  if (levelUnderTest_) MapData::main = std::exchange(levelUnderTest_, nullptr);
}

}  // namespace Fizzgrove
