#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "frame/SingletonBehaviour.h"
#include "level/BoardPosition.h"
#include "level/ChipType.h"
#include "level/IBlockType.h"
#include "tools/maptool/MapToolMenuType.h"
#include "tools/maptool/MapToolServerJob.h"
#include "tools/maptool/board/MapToolBrush.h"

namespace Fizzgrove {

class MapData;
class MapToolBoardParts;
class MapToolGeneratorMenu;
class MapToolGeneratorSpecialMenu;
class MapToolMainMenuCollect;
class MapToolMainMenuDrop;
class MapToolMainMenuMode;
class MapToolSlot;
class MapToolTopMenu;
struct ResPacketLoadGameData;
struct ResPacketLoadMapData;

// The level editor. The level under edit is MapData::main: every edit writes it at once, and the cells and menus are
// then drawn from it. Drawing never writes it. Each <data code sprite> row gives the picture of a palette code.
class MapToolManager : public SingletonBehaviour<MapToolManager> {
 public:
  static constexpr int BOARD_MAX_ROW = kBoardSide;
  static constexpr int BOARD_MAX_COL = kBoardSide;
  static constexpr float kCellSize = 50;  // In the units of the board area.

  Ref<MapToolTopMenu> topMenu;
  Ref<MapToolMainMenuMode> mainMenuMode;
  Ref<MapToolBoardParts> boardParts;
  MapToolServerJob serverJob;

  MapToolMenuType SelectedMenuType = MapToolMenuType::Drop;
  std::string SelectedSpriteKey;  // Empty when nothing is selected.
  // The dropdown positions to show once the tables are loaded.
  int CurrentSelectEpisodeIndex = 0;
  int CurrentSelectLevelIndex = 0;

  // Loads both level tables from the server.
  void WaitLoadData();
  // The same, and then comes back to the level under edit, with its edits.
  void ReloadKeepingLevel();
  // Until it has, the editor does not know what a save would overwrite.
  bool HasLoadedData() const { return hasLoadedData_; }
  void OfferToLoadAgain(std::string_view why);

  // Drops the selection and shows the level anew.
  void Reset();
  void ChangeLevel() { Reset(); }
  void ChangeSubMap() {}
  // Turns the level into a fresh one.
  void MapDataReset();
  void ResetCurrentBoardData();

  // The game plays a copy, and the level under edit is put back afterwards.
  void InitTestGamePlay();
  void EndTestGamePlay();

  void OnSelectItem(MapToolMenuType menuType, const std::string& code);
  void OnSelectItem(MapToolMenuType menuType, Ref<SceneObject> paletteObject);
  void OnSelectSlot(BoardPosition cell, PointerButton button);
  void OnPressOptionAllBackTile();

  void ToggleShowDirectionLayer(bool on);
  void ToggleShowMovingLayer(bool on) { GroupMovingPoint->SetActive(on); }
  void ToggleShowRotationLayer(bool on) { GroupRotationPoint->SetActive(on); }
  void ToggleShowRescueBearLayer(bool on) { ObjParentRescueGingerMan->SetActive(on); }

  // Shows a message that fades out.
  void SetMessageLog(std::string_view text);

  // Null, and a warning, for a code without a picture.
  const Sprite* GetBlockSprite(std::string_view code) const;
  const Sprite* GetBlockSprite(ChipType chipType, int chipID) const;
  const Sprite* GetBlockSprite(IBlockType blockType) const;
  Ref<MapToolSlot> SlotAt(BoardPosition cell) const { return SlotsInfo.at(cell.y * BOARD_MAX_COL + cell.x); }
  // The centre of a cell in the board area.
  static Vec2 CentreOf(BoardPosition cell);

  void Configure(const Properties& properties) override;
  void Awake() override;
  void Start() override { Reset(); }
  void Update() override;

 private:
  void RecvGameData(const ResPacketLoadGameData* reply);
  void RecvMapData(const ResPacketLoadMapData* reply);
  void CreateCell(BoardPosition cell);
  void RedrawBoard();
  // True, with a message, for a touch that would put on the cell what the save would drop.
  bool RefusesTouch(BoardPosition cell);
  void FadeMessage();

  std::map<std::string, const Sprite*, std::less<>> dicSpriteBlockList;
  std::array<Ref<MapToolSlot>, BOARD_MAX_ROW * BOARD_MAX_COL> SlotsInfo;
  MapToolBrush brush_;
  Ref<MapToolSlot> prevInputDownSlot;  // Set while a stroke lasts.
  std::shared_ptr<MapData> levelUnderTest_;
  std::shared_ptr<MapData> levelToKeep_;  // Through a reload.
  bool hasLoadedData_ = false;
  float tweenMessageTime = -1;

  Ref<Text> TextMessageLog, TextSelectedItemInfo;
  Ref<Image> ImageSelectedItemInfo;
  Ref<SceneObject> ObjSelectedItemInfo, ObjGroupLayerMenu;
  Ref<SceneObject> GroupCells, GroupMovingPoint, GroupRotationPoint, ObjParentRescueGingerMan;
  Ref<MapToolGeneratorMenu> generatorMenu;
  Ref<MapToolGeneratorSpecialMenu> generatorSpecialMenu;
  Ref<MapToolMainMenuCollect> mainMenuCollect;
  Ref<MapToolMainMenuDrop> mainMenuDrop;
};

}  // namespace Fizzgrove
