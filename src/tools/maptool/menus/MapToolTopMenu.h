#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "frame/Prelude.h"

namespace Fizzgrove {

struct ResPacketLoadGameData;
struct ResPacketLoadMapData;
struct ResPacketSaveGameData;

// The editor's top bar. It chooses the level, edits its mode, moves and star scores, shows its goals, saves it, makes
// new episodes and starts a test play.
class MapToolTopMenu : public Behaviour {
 public:
  Ref<Dropdown> DropDownEpisode, DropDownLevel;

  void ResetEpisodeList(int maxSize);
  // Lists the episode's levels and opens the first.
  void OnSelectDropDownEpisode(int index);
  // A level that the table lacks starts as a new one of that number.
  void ChangeLevel(int gid);

  // These show the level, and change nothing in it.
  void Reset();
  void RefreshCollect();
  void RefreshSaveAndPlayButtonInteractive();

  void Configure(const Properties& properties) override;
  void Awake() override { InitUI(); }

 private:
  void InitUI();
  void ResetLevelList(int startLevel, int count);
  void OnSelectDropDownLevel(int index);
  void OnSelectDropDownGameMode(int index);
  void OnSelectDropDownMoveCount(int index);
  void OnValueChangedInputScore(int index, std::string_view text);
  void ToggleScoreDetailPanel(bool on) { ObjScorePanel->SetActive(on); }
  void OnPressButtonGamePlay();
  static bool CheckTestPlay();
  // Asks before a job that writes to the server.
  static void Confirm(std::string_view title, std::string_view question, Action<> onYes);

  // Saving: the header, the clearing of the stored boards if need be, each board, and then all of it read back.
  void OnPressButtonSaveMobile();
  void OnPressButtonSave();
  void RecvSaveGameData(const ResPacketSaveGameData* reply);
  void RecvClearAllMapData(const ResPacketSaveGameData* reply);
  void RequestSaveMapData(int subMapIndex);
  void RecvSaveMapData(const ResPacketSaveGameData* reply);
  void RecvReloadCurrentGameData(const ResPacketLoadGameData* reply);
  void RecvReloadCurrentMapData(const ResPacketLoadMapData* reply);
  void RemoveUnassignedMark();

  // A new episode: the headers of its levels, then a board for each.
  void OnPressButtonNewEpisode();
  void OnPressNewEpisodeYes();
  void SendNewEpisode();
  void SendNewEpisodeMap();
  void WaitNetworkNewEpisode(const ResPacketSaveGameData* reply);
  void WaitNetworkNewEpisodeClearMap(const ResPacketSaveGameData* reply);
  void WaitNetworkNewEpisodeSendMap(const ResPacketSaveGameData* reply);

  // The levels whose boards were being written when a job failed. Nobody knows which of them the server has, so the
  // next attempt clears them first.
  std::set<int> unsettledLevels_;
  bool clearAllMap = false;
  int reqSaveMapIndex = 0;
  int newEpisodeSubLevelIndex = 0;
  int newEpisodeSubMapIndex = 0;

  Ref<Button> ButtonSaveMobile, ButtonPlay;
  Ref<Dropdown> DropDownGameMode, DropDownMoveCount;
  std::vector<Ref<InputField>> InputTextScore;
  std::vector<Ref<SceneObject>> ObjCollectInfos;
  Ref<SceneObject> ObjScorePanel;
  Ref<Text> TextEditorLogPrev, TextEditorLogLast;
};

}  // namespace Fizzgrove
