/*
 * Drives the choice of a level and the editing of its header. Each choice of episode or level ends
 * in ChangeLevel, which replaces the shared MapData::main and then tells the manager; the handlers
 * write the mode, moves and scores straight into that object. Reset and the Refresh methods go the
 * other way, from the level to the widgets, and set values without raising events so that showing
 * a level doesn't edit it. Save and Play stay disabled until the level has a mode.
 */
#include "tools/maptool/menus/MapToolTopMenu.h"

#include "frame/SoundSFX.h"
#include "frame/scenes/SceneControlManager.h"
#include "level/MapData.h"
#include "tools/maptool/MapToolManager.h"
#include "tools/maptool/MapToolWidgets.h"
#include "tools/maptool/menus/MapToolMainMenuMode.h"

namespace Fizzgrove {
namespace {

constexpr int kLevelsPerEpisode = MapData::LEVEL_NORMAL_COUNT_PER_EPISODE;
constexpr int kLevelsListedBeforeLoad = 50;
constexpr int kMaxListedMoves = 50;
constexpr int kTestPlayWidth = 640, kTestPlayHeight = 960;
constexpr std::string_view kUnassignedMark = " X";

std::string MovesText(int moves) { return fmt::format("{} MOVE", moves); }

// Makes the texts for the numbers from first to first + count - 1, so an option's index is its
// number minus first. A count of 0 gives an empty list.
std::vector<std::string> OptionsFor(int first, int count, auto textOf) {
  std::vector<std::string> options;
  for (int number = first; number < first + count; ++number) options.push_back(textOf(number));
  return options;
}

bool HasRockCandy(const std::shared_ptr<MapBoardData>& board) {
  return std::ranges::any_of(kAllCells, [&board](BoardPosition cell) { return board->rockCandyTile[cell] > 0; });
}

// Both flags matter to the save: isNewLevel has the header sent as an insert, and isNewMap has the
// board appended instead of written over a numbered one.
std::shared_ptr<MapData> MakeNewLevel(int gid) {
  auto level = std::make_shared<MapData>();
  level->gid = gid;
  level->isNewLevel = level->CurrentMapBoardData()->isNewMap = true;
  return level;
}

}  // namespace

void MapToolTopMenu::Configure(const Properties&) {
  DropDownEpisode = Require<Dropdown>("Episode");
  DropDownLevel = Require<Dropdown>("Level");
  DropDownGameMode = Require<Dropdown>("GameMode");
  DropDownMoveCount = Require<Dropdown>("MoveCount");
  ButtonSaveMobile = Require<Button>("Save");
  ButtonPlay = Require<Button>("Play");
  ObjScorePanel = Require("ScorePanel");
  InputTextScore = FindAll<InputField>("Score");
  ObjCollectInfos = FindAll("CollectInfo");
  TextEditorLogPrev = Require<Text>("EditorLogPrev");
  TextEditorLogLast = Require<Text>("EditorLogLast");

  DropDownEpisode->onValueChanged.Add({this, &MapToolTopMenu::OnSelectDropDownEpisode});
  DropDownLevel->onValueChanged.Add({this, &MapToolTopMenu::OnSelectDropDownLevel});
  DropDownGameMode->onValueChanged.Add({this, &MapToolTopMenu::OnSelectDropDownGameMode});
  DropDownMoveCount->onValueChanged.Add({this, &MapToolTopMenu::OnSelectDropDownMoveCount});
  // The index is captured by value, so each field keeps writing to its own entry of scorePoint.
  for (int i = 0; i < std::ssize(InputTextScore); ++i) {
    InputTextScore[i]->onValueChanged.Add(
        {this, [this, i](const std::string& text) { OnValueChangedInputScore(i, text); }});
  }
  Require<Toggle>("Scores")->onValueChanged.Add({this, &MapToolTopMenu::ToggleScoreDetailPanel});
  // The arrows move the dropdown and leave its change event to open the level, so they take the
  // same path as a choice by hand.
  OnClick("PrevLevel", {this, [this] { DropDownLevel->SetValue(DropDownLevel->Value() - 1); }});
  OnClick("NextLevel", {this, [this] { DropDownLevel->SetValue(DropDownLevel->Value() + 1); }});
  OnClick("Save", {this, &MapToolTopMenu::OnPressButtonSaveMobile});
  OnClick("NewEpisode", {this, &MapToolTopMenu::OnPressButtonNewEpisode});
  OnClick("Play", {this, &MapToolTopMenu::OnPressButtonGamePlay});
}

// Runs on Awake, before the tables are loaded, so the level list is provisional; choosing an
// episode replaces it.
void MapToolTopMenu::InitUI() {
  ResetLevelList(1, kLevelsListedBeforeLoad);
  // The modes run from -1 to Max - 1, so an option's index is the mode plus one. Reset and
  // OnSelectDropDownGameMode rely on this offset.
  DropDownGameMode->SetOptions(OptionsFor(-1, static_cast<int>(GoalTarget::Max) + 1,
                                          [](int mode) { return ToString(static_cast<GoalTarget>(mode)); }));
  DropDownMoveCount->SetOptions(OptionsFor(1, kMaxListedMoves, MovesText));
  for (const auto log : {TextEditorLogPrev, TextEditorLogLast}) log->SetText("");
}

void MapToolTopMenu::ResetEpisodeList(int maxSize) {
  DropDownEpisode->SetOptions(OptionsFor(1, maxSize, [](int episode) {
    return fmt::format("{} ({}~{})", episode, kLevelsPerEpisode * (episode - 1) + 1, kLevelsPerEpisode * episode);
  }));
}

void MapToolTopMenu::ResetLevelList(int startLevel, int count) {
  DropDownLevel->SetOptions(OptionsFor(startLevel, count, [](int level) {
    return fmt::format("LEVEL {}{}", level,
                       MapData::GetGoalTarget(level) == GoalTarget::NotAssign ? kUnassignedMark : "");
  }));
}

// Works on a copy of the options and sets the whole list again. A text without the mark returns
// early and leaves the dropdown alone.
void MapToolTopMenu::RemoveUnassignedMark() {
  std::vector<std::string> options = DropDownLevel->Options();
  std::string& shown = options.at(DropDownLevel->Value());
  if (!shown.ends_with(kUnassignedMark)) return;
  Log::Info("{}", shown);
  shown.resize(shown.size() - kUnassignedMark.size());
  DropDownLevel->SetOptions(std::move(options));
}

// Also called from outside, so it sets the episode dropdown itself. That must come first, because
// OnSelectDropDownLevel reads the episode from it. Both values are set without events, and the
// direct call at the end opens the first level exactly once.
void MapToolTopMenu::OnSelectDropDownEpisode(int index) {
  DropDownEpisode->SetValue(index, false);
  ResetLevelList(kLevelsPerEpisode * index + 1, kLevelsPerEpisode);
  DropDownLevel->SetValue(0, false);
  OnSelectDropDownLevel(0);
}

void MapToolTopMenu::OnSelectDropDownLevel(int index) {
  // Both dropdowns count from 0 and levels from 1: episode index 1 with level index 0 gives
  // kLevelsPerEpisode + 1, the first level of the second episode.
  ChangeLevel(kLevelsPerEpisode * DropDownEpisode->Value() + index + 1);
}

void MapToolTopMenu::ChangeLevel(int gid) {
  MapToolManager& manager = MapToolManager::Instance();
  MapData::main = MapData::dicServerGameData.contains(gid) ? std::make_shared<MapData>(gid) : MakeNewLevel(gid);
  if (MapData::main->listBoardData.empty()) {  // The table has lost them, and the designer has been told.
    manager.MapDataReset();
    // Makes the next save of this level clear its stored boards before it writes the replacement.
    unsettledLevels_.insert(gid);
  }
  // Comes last, when MapData::main is already the new level and any missing boards have been dealt
  // with.
  manager.ChangeLevel();
}

void MapToolTopMenu::Reset() {
  const MapData& level = *MapData::main;
  DropDownGameMode->SetValue(static_cast<int>(level.target) + 1, false);
  // A level of more moves than are listed gets them listed, so that it shows its own.
  const int listedMoves = std::max(kMaxListedMoves, level.moveCount);
  // The list also shrinks back: after a level of 60 moves it has 60 options, and a level of 20
  // moves then returns it to 50. An unchanged length skips the rebuild.
  if (std::ssize(DropDownMoveCount->Options()) != listedMoves) {
    DropDownMoveCount->SetOptions(OptionsFor(1, listedMoves, MovesText));
  }
  DropDownMoveCount->SetValue(level.moveCount - 1, false);
  for (size_t i = 0; i < InputTextScore.size(); ++i) {
    // There may be fewer score fields than entries in scorePoint, but not more, because at()
    // throws beyond the end.
    InputTextScore[i]->SetText(std::to_string(level.scorePoint.at(i)), false);
  }
  RefreshSaveAndPlayButtonInteractive();
}

void MapToolTopMenu::RefreshCollect() {
  for (size_t i = 0; i < ObjCollectInfos.size(); ++i) {
    const MapDataCollectBlock& goal = MapData::main->collectBlocks.at(i);
    // A count of 0 marks an unused goal. Its sprite stays null, which hides the panel below; a
    // used goal whose block has no sprite is hidden too, but logged.
    const Sprite* sprite = goal.count != 0 ? MapToolManager::Instance().GetBlockSprite(goal.blockType) : nullptr;
    if (goal.count != 0 && !sprite) Log::Warning("BlockList not contain : {}", goal.blockType);
    ObjCollectInfos[i]->SetActive(sprite != nullptr);
    ObjCollectInfos[i]->Require<Image>("Picture")->SetSprite(sprite);
    ObjCollectInfos[i]->Require<Text>("Count")->SetNumber(goal.count);
  }
}

void MapToolTopMenu::RefreshSaveAndPlayButtonInteractive() {
  for (const auto button : {ButtonSaveMobile, ButtonPlay}) {
    button->SetInteractable(MapData::main->target != GoalTarget::NotAssign);
  }
}

void MapToolTopMenu::OnSelectDropDownGameMode(int index) {
  // Undoes the offset of the option list: index 0 is mode -1. The target is set before the mode
  // panel and the buttons are refreshed, because the buttons depend on it.
  MapData::main->target = static_cast<GoalTarget>(index - 1);
  MapToolManager::Instance().mainMenuMode->Reset();
  RefreshSaveAndPlayButtonInteractive();
}

void MapToolTopMenu::OnSelectDropDownMoveCount(int index) {
  // Index 19 means 20 moves. The original count follows, so the two stay equal after an edit.
  MapData::main->moveCount = MapData::main->orgMoveCount = index + 1;
}

void MapToolTopMenu::OnValueChangedInputScore(int index, std::string_view text) {
  // Text that isn't a number, such as an emptied field, leaves the last score in the level.
  if (const auto score = Strings::ToInt(text)) MapData::main->scorePoint.at(index) = *score;
}

void MapToolTopMenu::OnPressButtonGamePlay() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  if (!CheckTestPlay()) return;
  MapToolManager::Instance().InitTestGamePlay();
  SceneControlManager::Instance().LoadScene(SceneType::Game);
  Screen::SetResolution(kTestPlayWidth, kTestPlayHeight);
}

bool MapToolTopMenu::CheckTestPlay() {
  const MapData& level = *MapData::main;
  // Just the Marzipath mode has this condition, and it holds for each board: with three boards,
  // one without any rock candy is enough to refuse the test play.
  if (level.target != GoalTarget::Marzipath || std::ranges::all_of(level.listBoardData, HasRockCandy)) return true;
  ShowMapToolAlarm("Error", "0 BackTile");
  return false;
}

}  // namespace Fizzgrove
