/*
 * Drives the level editor through its own buttons, lists and keys, and checks the result on
 * screen, in the board under edit and in what the server has stored. A test first fills the
 * server's tables, then opens the editor, which loads them, so ServeLevels has to come before
 * OpenEditor. Save and Confirm return only when the loading overlay is gone, and the Stored
 * helpers then ask the server itself, not the editor's copy. The level under edit is shared
 * through MapData::main, which test plays and the editor both use.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/draw/DrawList.h"
#include "frame/scenes/SceneControlManager.h"
#include "level/MapData.h"
#include "net/Packets.h"
#include "play/GameMain.h"
#include "play/hud/InGameUICollectBlock.h"
#include "support/BoardVerbs.h"
#include "support/Bot.h"
#include "support/GameTest.h"
#include "support/LobbyVerbs.h"
#include "tools/maptool/MapToolManager.h"
#include "tools/maptool/MapToolWidgets.h"
#include "tools/maptool/board/MapToolSlot.h"
#include "tools/maptool/menus/MapToolTopMenu.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace Fizzgrove {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class MapToolTest : public GameTest {
 protected:
  void SetUp() override { Server(); }

  // Leaves the server with these levels only, each with that many plain boards.
  void ServeLevels(const std::map<int, int>& boardCounts, GoalTarget mode = GoalTarget::Marzipath) {
    std::vector<std::string> headers, boards;
    for (const auto& [gid, count] : boardCounts) {
      MapData level;
      level.MapToolReset();
      level.gid = gid;
      level.target = mode;
      PacketGameLevelData header(level);
      header.map_count = count;
      headers.push_back(Json::Write(header));
      for (int mid = 1; mid <= count; ++mid) {
        // Numbers the boards by their first chip, so that StoredCorners reads N1, N2 and so on,
        // and a lost or swapped board shows.
        level.CurrentMapBoardData()->chips(0, 0) = mid;
        PacketGameMapData row(gid, mid, mode, *level.CurrentMapBoardData());
        boards.push_back(Json::Write(row));
      }
    }
    // Both tables are written over whole, which is what drops the levels served before. Each
    // stream is a temporary that closes at the end of its line, so the file is complete by then.
    std::ofstream(Server().TablesDir() / "game.json") << '[' << Strings::Join(headers, ",") << ']';
    std::ofstream(Server().TablesDir() / "map.json") << '[' << Strings::Join(boards, ",") << ']';
  }

  void OpenEditor() {
    game.options.scene = "MapTool";
    game.Step(2);
    WaitForServer();
  }

  void WaitForServer() {
    // Returns at once when no overlay is up, so a caller that has just sent something must first
    // give it time to appear.
    game.Until([] { return !UIManager::Instance().IsModalLoading; }, "the loading overlay to go");
  }

  // Presses each of the names, which are separated by spaces.
  void Press(std::string_view names) {
    for (const std::string& name : Strings::Words(names)) game.Press(name);
  }

  void Type(std::string_view field, std::string_view text) {
    game.Press(field);
    game.Type(text);
    game.PressKey(Key::Enter);
  }

  // Past the rows that an open list shows without scrolling.
  static void OpenLevel(int gid) {
    MapToolTopMenu& menu = *MapToolManager::Instance().topMenu;
    // Levels count from 1 and list entries from 0: with 45 levels to an episode, level 46 is entry
    // 0 of episode 1. The episode goes first because the level's entry counts within it.
    menu.OnSelectDropDownEpisode((gid - 1) / MapData::LEVEL_NORMAL_COUNT_PER_EPISODE);
    menu.DropDownLevel->SetValue((gid - 1) % MapData::LEVEL_NORMAL_COUNT_PER_EPISODE);
  }

  void Confirm(std::string_view button) {
    game.Press(button);
    game.Press("PopupCommonYesNo/OK");
    // Without this pause the overlay might not be up yet, and the wait below would end before the
    // work had begun.
    game.Wait(1);
    WaitForServer();
  }

  // False when the editor reports a failure, which this dismisses.
  bool Save() {
    // Wipes the message of an earlier save, which would otherwise pass for this one's success.
    MapToolManager::Instance().SetMessageLog("");
    Confirm("Save");
    const bool complains = PopupManager::Instance().IsOpendPopupObject(PopupType::PopupCommonAlarm);
    // Exactly one of the two must show: the success message or the alarm. Both together, or
    // neither, fail the test.
    EXPECT_NE(game.Sees("MapData Saved"), complains);
    if (complains) game.Press("PopupCommonAlarm/OK");
    return !complains;
  }

  void WaitForScene(SceneType type) {
    const SceneControlManager& scenes = SceneControlManager::Instance();
    // The type alone is not enough, as the scene may still be loading when it changes.
    game.Until([&] { return scenes.CurrentSceneType == type && !scenes.IsLoadingScene; }, "the scene");
  }

  // Makes up to that many moves, and quits unless the level has ended by then.
  void TestPlay(int moves) {
    game.Press("TopMenu/Play");
    WaitForScene(SceneType::Game);
    EXPECT_EQ(Screen::Size(), Vec2(640, 960));
    Bot bot(game);
    // A level that ends returns to the editor by itself, so the window's shape tells where we are:
    // upright in play, wide in the editor.
    const auto isPlaying = [] { return Screen::Size().x < Screen::Size().y; };
    // The count is lowered last, only when a turn has come. With 2 moves, two are played and the
    // third check leaves -1, so a negative count means that the moves ran out while the level
    // still waited for one.
    while (isPlaying() && bot.WaitForTurn() && moves-- > 0) {
      // A level of the editor earns no boosters by watching ads.
      EXPECT_FALSE(game.Sees("AdBooster"));
      bot.PlayMove();
    }
    // A level that ended on its own leaves the count at 0 or above and must not be quit again.
    if (isPlaying() && moves < 0) GameMain::main->OnEventExit();
    WaitForScene(SceneType::MapTool);
    EXPECT_EQ(Screen::Size(), Vec2(1280, 720));
  }

  // The server's answer as raw text, so that comparing two of them catches a change in any field.
  std::string Stored(std::string_view path, int gid) { return Server().Post(path, {{"gid", std::to_string(gid)}}); }
  std::vector<PacketGameMapData> StoredBoards(int gid) {
    return Json::Parse<ResPacketLoadMapData>(Stored("load_map", gid)).value().map;
  }
  PacketGameLevelData StoredHeader(int gid) {
    return Json::Parse<ResPacketLoadGameData>(Stored("load_game", gid)).value().game.at(0);
  }
  // The bottom left cell of each stored board, which tells the boards apart.
  std::vector<std::string> StoredCorners(int gid) {
    std::vector<std::string> corners;
    // Up to the first comma: "N1,R,R" gives "N1".
    for (const auto& board : StoredBoards(gid))
      corners.push_back(board.board_data.substr(0, board.board_data.find(',')));
    return corners;
  }

  static std::string Label(std::string_view path) { return MapToolManager::Instance().Require<Text>(path)->GetText(); }
  Vec2 PointOf(std::string_view name) { return ScreenRectOf(game.FindVisible(name)).Center(); }
};

TEST_F(MapToolTest, ANewLevelIsMadeTestedSavedAndThenPlayedInTheGame) {
  // Level 2 is left out, so that NextLevel from level 1 arrives at one the server does not have.
  ServeLevels({{1, 1}, {3, 1}}, GoalTarget::Score);
  const std::string firstLevel = Stored("load_map", 1);
  RunGame([&] {
    OpenEditor();
    Press("NextLevel TabDirection G");
    // Cells are named row first, while a BoardPosition is column first: 0x8 here is {8, 0} further
    // down. This drag runs along row 8.
    game.Drag(PointOf("8x0"), PointOf("8x8"), 24);
    // GS is pressed twice on 8x8 because the first touch only takes away the generator that the
    // drag left there.
    Press("Generator2/Drop0 Chips/N3H GS 8x8 8x8");
    // Two colours, since a column that one colour alone refills can match for ever.
    Type("GeneratorSpecialMenu/N2/Value", "100");
    Type("GeneratorSpecialMenu/N3/Value", "100");
    // Two rails that form a loop: 0x0 to 0x1, then 0x1 back to 0x0. They are saved as RAIL10 and
    // RAIL00, each naming the column and row of its end.
    Press("ImgRail RailList/Rail 0x0 0x1 0x1 0x0");
    Press("TabObstacle O2.3 0x7 0x8");
    Press("TabSlot PanelSlot/Moving Move2x3/Spot PanelSlot/Rotation TurnGrid5x2/Spot");
    Press("TabCollect Goal0/Choose GoalList/N1");
    Type("Goal0/Value", "300");
    // Auto counts the goal on the board: the two cells painted with O2.3 make O2:2.
    Press("Goal1/Choose GoalList/O2 Goal1/Auto");
    // Played before the save, so that anything the play changed in the board would show in the
    // stored text.
    TestPlay(3);
    EXPECT_TRUE(Save());
  });

  // Work on level 2 must not touch its neighbour.
  EXPECT_EQ(Stored("load_map", 1), firstLevel);
  EXPECT_EQ(StoredHeader(2).collect_data, "N1:300,O2:2");
  const PacketGameMapData board = StoredBoards(2).at(0);
  EXPECT_THAT(board.board_data, StartsWith("R:RAIL10,R:RAIL00,R,R,R,R,R,O2.3,O2.3,R,"));
  EXPECT_THAT(board.board_data, EndsWith("R,R:G,R:G,R:G,R:G,R:G,R:G,R:G,R:G,R:GS"));
  EXPECT_EQ(board.drop, "18=N3H:0:0:0:0:0:0,GS|88=N2-100:N3-100");
  EXPECT_EQ(board.moving, "3252:11");
  EXPECT_EQ(board.rotation, "25:2C");

  // A second run, this time of the game itself, which has to get the new level from the server:
  // levels 1 and 3 plus the new one make 3.
  RunGame([&] {
    ReachLobby(game);
    game.Until([] { return MapData::LevelCount() == 3; }, "the sync");
    Bot bot(game);
    bot.StartLevel(2);
    EXPECT_EQ(BoardVerbs::DescribeCell({8, 0}), "O2.3");
    EXPECT_EQ(MapData::main->CurrentMapBoardData()->listMovingSlot.size(), 1u);
    bot.PlayMove();
    EXPECT_TRUE(bot.WaitForTurn());
  });
}

// The first level of each mode is test-played too.
class MapToolPackTest : public MapToolTest {
 protected:
  // Fixtures are constructed before SetUp runs, so the levels are chosen before the server is
  // asked for.
  MapToolPackTest() { UseShippedLevels(); }
};

TEST_F(MapToolPackTest, ShippedLevelsSurviveOpeningPlayingAndSaving) {
  OpenEditor();
  std::set<GoalTarget> modesSeen;
  // Walks a copy, since the saves and loads inside the loop may change the map that it was taken
  // from.
  for (const auto& [gid, stored] : std::map(MapData::dicServerGameData)) {
    SCOPED_TRACE(gid);
    OpenLevel(gid);
    const MapData& level = *MapData::main;
    ASSERT_EQ(level.gid, gid);
    for (int index = 0; index < level.SubMapCount(); ++index) {
      MapData::main->currentBoardDataIndex = index;
      // The editor has to be told of the new index before EditedBoard can stand for that board.
      // Boards count from 0 here and from 1 in the packet, hence index + 1.
      MapToolManager::Instance().ResetCurrentBoardData();
      PacketGameMapData written(gid, index + 1, level.target, EditedBoard());
      EXPECT_EQ(Json::Write(written), Json::Write(*MapData::dicArrayServerMapData[gid].at(index)));
    }
    // Every level is opened and compared, but only the first of each mode goes on to the slower
    // play and save.
    if (!modesSeen.insert(level.target).second) continue;
    const std::string before = Stored("load_game", gid) + Stored("load_map", gid);
    TestPlay(2);
    EXPECT_TRUE(Save());
    // A save without edits must give back the very same text, even after moves were made on the
    // board.
    EXPECT_EQ(Stored("load_game", gid) + Stored("load_map", gid), before);
  }
  EXPECT_FALSE(Logged("key is not contain"));
}

TEST_F(MapToolPackTest, ATestPlayShowsTheGoalsAsEdited) {
  OpenEditor();
  OpenLevel(6);  // its one goal, O2, shows the plain waffles that all its boards hold
  // Goal0 changes from O2 to N1 and O2 moves to Goal1, without a save. A play that used the stored
  // goals would show O2 alone.
  Press("TabCollect Goal0/Choose GoalList/N1 Goal1/Choose GoalList/O2 Goal1/Auto");
  game.Press("TopMenu/Play");
  WaitForScene(SceneType::Game);
  std::vector<std::string> shown;
  for (const auto& goal : game.FindVisible("GoalPlate")->GetAllInChildren<InGameUICollectBlock>()) {
    shown.push_back(goal->ImageTarget->GetSprite()->Name());
  }
  EXPECT_THAT(shown, ElementsAre("goals/N1", "goals/O2.1"));
  GameMain::main->OnEventExit();
  WaitForScene(SceneType::MapTool);
}

TEST_F(MapToolTest, ALostTestPlayComesBackToTheEditor) {
  ServeLevels({{1, 1}}, GoalTarget::Score);
  OpenEditor();
  Press("MoveCount");
  // The list opens near the current 30 moves, so it is rolled up to bring the first entry into
  // view.
  game.Wheel(PointOf("30 MOVE"), 20);
  game.Press("1 MOVE");
  // Allows more moves than the level's single one, so the level ends by itself and TestPlay does
  // not quit it.
  TestPlay(5);
  // The play must use up its own count and its own chips: the limit is still 1 and the middle cell
  // still has no chip.
  EXPECT_EQ(MapData::main->moveCount, 1);
  EXPECT_EQ(EditedBoard().GetSlotInfoJsonFormat(4, 4, GoalTarget::Score), "R");
}

TEST_F(MapToolTest, TheBackKeyClosesAnOpenListFirstAndEveryListEndsOnScreen) {
  ServeLevels({{1, 1}}, GoalTarget::Score);
  OpenEditor();
  Press("MoveCount");
  // A message that arrives while the list is open waits for the next press of the key.
  PopupManager::Instance().Open(PopupType::PopupCommonInfo);
  // One press closes one thing: the list goes and the message stays, until the second press.
  game.Back();
  EXPECT_FALSE(game.Sees("DropdownList"));
  EXPECT_TRUE(PopupManager::Instance().IsOpendPopupObject(PopupType::PopupCommonInfo));
  game.Back();
  game.Wait(1);
  EXPECT_FALSE(PopupManager::Instance().IsOpenPopupNow());

  // A list that meets the window's edge reads as one that goes on past it.
  const auto insideScreen = [](Rect shown) {
    return shown.x > 0 && shown.y > 0 && shown.Max().x < Screen::Size().x && shown.Max().y < Screen::Size().y;
  };
  for (const std::string_view dropdown : {"Episode", "Level", "GameMode", "MoveCount"}) {
    // Taken before the list opens, and looked for once it is rolled to its end. The name's parent
    // is measured, so the whole row must be on screen and not just its text.
    const std::string last = game.FindVisible(dropdown)->Get<Dropdown>()->Options().back();
    Press(dropdown);
    game.Wheel(PointOf("DropdownList"), -60);
    game.Wait(1);
    EXPECT_TRUE(insideScreen(ScreenRectOf(game.FindVisible("DropdownList")))) << dropdown;
    EXPECT_TRUE(insideScreen(ScreenRectOf(game.FindVisible(last)->Parent()))) << last;
    game.Back();
  }
  Press("MoveCount");
  game.Wheel(PointOf("DropdownList"), -60);
  game.Press("50 MOVE");
  EXPECT_EQ(MapData::main->moveCount, 50);
}

TEST_F(MapToolTest, TheConsoleShowsTheLatestLinesAndLastsIntoATestPlay) {
  ServeLevels({{1, 1}}, GoalTarget::Score);
  OpenEditor();
  EXPECT_FALSE(game.Sees("ConsoleLines"));
  game.PressKey(Key::F12);
  const auto shown = [this] { return game.FindVisible("ConsoleLines")->Get<Text>()->PlainText(); };
  // This line was logged before the console was opened, so lines are kept while it is hidden.
  EXPECT_THAT(shown(), HasSubstr("RecvedMapData"));

  Press("TopMenu/Play");
  WaitForScene(SceneType::Game);
  // Enough lines to push out those from the editor.
  for (int line = 1; line <= 100; ++line) Log::Info("line {}", line);
  game.Step();
  EXPECT_THAT(shown(), HasSubstr("line 99\nline 100"));
  EXPECT_THAT(shown(), testing::Not(HasSubstr("RecvedMapData")));
  game.PressKey(Key::F12);
  EXPECT_FALSE(game.Sees("ConsoleLines"));
}

TEST_F(MapToolTest, TheConsoleDrawsItsNewestLinesAtItsFootWhenItKeepsMoreThanFit) {
  ServeLevels({{1, 1}}, GoalTarget::Score);
  OpenEditor();
  game.PressKey(Key::F12);
  // It keeps the last 40 lines, more than its box holds: the oldest of those are warnings, the newest an error.
  for (int line = 1; line < 100; ++line) {
    // Of 100 lines the last 40 are 61 to 100: ten warnings (61 to 70), then 29 plain lines, then
    // the error.
    if (line <= 70) {
      Log::Warning("line {}", line);
    } else {
      Log::Info("line {}", line);
    }
  }
  Log::Error("line 100");
  game.Step();

  using Rgb = std::array<std::uint8_t, 3>;
  constexpr Rgb kInfo{0xff, 0xff, 0xff}, kWarning{0xff, 0xd7, 0x5e}, kError{0xff, 0x8a, 0x8a};
  DrawList list;
  // Drawn into a list of its own, so that the points hold nothing but the console's letters.
  game.FindVisible("ConsoleLines")->Get<Text>()->Draw(list);
  // The foot of the letters of each colour that the console draws, from the bottom up.
  std::map<Rgb, float> foot;
  for (const DrawList::Point& point : list.Points()) {
    // Points are measured from the top of the screen, so this turns them into heights above its
    // bottom edge.
    const float height = Screen::Size().y - point.position.y;
    const auto [at, first] = foot.try_emplace({point.color[0], point.color[1], point.color[2]}, height);
    at->second = std::min(at->second, height);
  }
  // The ten warnings are still among the kept lines, so their absence shows that lines are cut at
  // the top and not at the foot.
  EXPECT_FALSE(foot.contains(kWarning)) << "the oldest lines are left out";
  ASSERT_TRUE(foot.contains(kError)) << "the newest line is drawn";
  ASSERT_TRUE(foot.contains(kInfo));
  EXPECT_LT(foot.at(kError), foot.at(kInfo)) << "below the others";
}

TEST_F(MapToolTest, ASaveThatFailsAtAnyStepSaysSoAndTheNextOneLosesNothing) {
  struct Fault {
    const char* path;
    const char* mode;
    int skip;
  };
  // One level for each entry. The entries for /save_map differ in how many requests pass first, so
  // that the failure comes at a different point of the save each time.
  const Fault faults[] = {{"/save_game", "500", 0}, {"/save_map", "500", 0},  {"/save_map", "garbage", 1},
                          {"/save_map", "500", 2},  {"/save_map", "hang", 3}, {"/load_game", "500", 0},
                          {"/load_map", "500", 0}};
  std::map<int, int> levels;
  for (int gid = 1; gid <= std::ssize(faults); ++gid) levels[gid] = 3;
  ServeLevels(levels);
  OpenEditor();
  for (int gid = 1; const Fault& fault : faults) {
    SCOPED_TRACE(gid);
    // Board 2 is removed and a new one is appended and painted: N1, N2, N3 becomes N1, N3, N6.
    Press("TabMode NextSubLevel RemoveSubLevel NewSubLevel TabBlock N6 0x0");
    Server().Fail(fault.path, fault.mode, fault.skip, 1);
    EXPECT_FALSE(Save());
    // Here the header is what fails, and the boards must be untouched. After a later failure the
    // server may hold a part of the new ones, so only the repeated save is compared.
    if (gid == 1) {
      EXPECT_THAT(StoredCorners(gid), ElementsAre("N1", "N2", "N3"));
    }
    // Nothing is edited in between: the editor must still hold the whole level to send it again.
    EXPECT_TRUE(Save());
    EXPECT_THAT(StoredCorners(gid), ElementsAre("N1", "N3", "N6"));
    // Moves on to the next level, so it has to stay the last use of gid in the loop.
    EXPECT_EQ(StoredHeader(gid++).map_count, 3);
    Press("NextLevel");
  }
}

TEST_F(MapToolTest, BoardsAreAppendedPastedAndDroppedWithTheirMode) {
  ServeLevels({{1, 2}, {3, 1}});
  OpenEditor();
  Press("TopMenu/Play");
  // These plain boards hold nothing for their mode's goal, so Play brings up a message in place of
  // the game.
  game.Until("0 BackTile");
  Press("PopupCommonAlarm/OK TabMode NewSubLevel");
  EXPECT_TRUE(Save());
  EXPECT_THAT(StoredCorners(1), ElementsAre("N1", "N2", "R"));
  EXPECT_EQ(Server().Requests("save_map").size(), 3u);  // Nothing had to be cleared.

  // A copy takes the whole level with its three boards, and level 2, which the server lacks,
  // receives them.
  Press("LevelCopy NextLevel LevelPaste");
  EXPECT_TRUE(Save());
  EXPECT_THAT(StoredCorners(2), ElementsAre("N1", "N2", "R"));

  // Changing the mode keeps only the board in view, here the second, and the next save clears the
  // others from the server.
  Press("NextSubLevel GameMode Jelly");
  EXPECT_TRUE(Save());
  EXPECT_THAT(StoredCorners(2), ElementsAre("N2"));
  Press("NextLevel PrevLevel");
  EXPECT_EQ(MapData::main->target, GoalTarget::Jelly);
}

TEST_F(MapToolTest, NothingIsSavedUntilAFailedLoadHasBeenRepeated) {
  ServeLevels({{1, 2}});
  Server().Fail("/load_map", "500", 0, 1);
  OpenEditor();
  game.Until("Not loaded");
  Press("Negative");
  // The confirmed save sends no header. It leads to the two boards being loaded instead, so an
  // empty level cannot overwrite the stored one.
  Confirm("Save");
  EXPECT_TRUE(Server().Requests("save_game").empty());
  EXPECT_EQ(MapData::main->SubMapCount(), 2);
}

TEST_F(MapToolTest, ALevelWhoseBoardsAreLostStartsAfresh) {
  ServeLevels({{1, 1}, {2, 1}});
  // Deletes the boards of level 2 and leaves its header, which still promises one.
  Server().Post("save_map", {{"gid", "2"}, {"mid", "0"}, {"del", "1"}});
  OpenEditor();
  Press("NextLevel");
  game.Until("Sorry, Map board data is lost");
  Press("OK");
  EXPECT_TRUE(Save());
  EXPECT_EQ(StoredHeader(2).collect_data, "O2.1:555");
  EXPECT_THAT(StoredCorners(2), ElementsAre("R"));
}

TEST_F(MapToolTest, ANewEpisodeIsCompletedAfterAFailure) {
  ServeLevels({{1, 1}});
  OpenEditor();
  Press("TabBlock N5 0x0");
  // Three requests pass and the fourth fails, so the new episode is left half made.
  Server().Fail("/save_map", "500", 3, 1);
  Confirm("NewEpisode");
  Press("PopupCommonAlarm/OK");
  EXPECT_EQ(EditedBoard().chips(0, 0), 5);

  Confirm("NewEpisode");
  // The first level, the one where the failure came if each level takes one request, and the last.
  for (const int gid : {46, 49, 90}) EXPECT_THAT(StoredCorners(gid), ElementsAre("R")) << gid;
  Press("TopMenu/Episode");
  game.Press("2 (46~90)");
  // The X marks a level that cannot be saved yet. Choosing a mode makes Save reachable and takes
  // the mark away.
  EXPECT_TRUE(game.Sees("LEVEL 46 X"));
  EXPECT_FALSE(game.CanReach(game.FindVisible("TopMenu/Save")));
  Press("GameMode Jelly");
  EXPECT_TRUE(Save());
  EXPECT_TRUE(game.Sees("LEVEL 46"));
}

TEST_F(MapToolTest, ANewEpisodeComesBackToTheLevelUnderEditWithItsEdits) {
  ServeLevels({{1, 1}, {2, 1}, {3, 1}});
  OpenEditor();
  Press("NextLevel NextLevel TabBlock N5 0x0");
  // The edit of level 3 is not saved at this point, so it has to survive the making of the episode
  // in memory.
  Confirm("NewEpisode");
  EXPECT_TRUE(game.Sees("LEVEL 3"));
  EXPECT_EQ(MapData::main->gid, 3);
  EXPECT_EQ(EditedBoard().chips(0, 0), 5);
  EXPECT_TRUE(Save());
  EXPECT_THAT(StoredCorners(3), ElementsAre("N5"));
  // The new levels start plain and do not take over the board under edit.
  EXPECT_THAT(StoredCorners(46), ElementsAre("R"));
}

TEST_F(MapToolTest, ALevelOfMoreMovesThanListedShowsAndKeepsThem) {
  ServeLevels({{1, 1}, {2, 1}});
  const auto headers = Server().TablesDir() / "game.json";
  std::string text = *Files::Read(headers);
  // Has to match the stored text to the letter: if it is not found, replace() throws and the test
  // stops here.
  const std::string_view moves = R"("move_count":30)";
  text.replace(text.find(moves), moves.size(), R"("move_count":60)");  // Level 1's.
  Files::Write(headers, text);
  OpenEditor();
  // The list ends at 50 MOVE, so this number is not among its entries and must be shown all the
  // same.
  EXPECT_TRUE(game.Sees("60 MOVE"));
  Press("NextLevel");
  EXPECT_TRUE(game.Sees("30 MOVE"));
  Press("PrevLevel");
  EXPECT_TRUE(Save());
  EXPECT_EQ(StoredHeader(1).move_count, 60);
  EXPECT_TRUE(game.Sees("60 MOVE"));
}

TEST_F(MapToolTest, CellsKeepTheirNumbersThroughEditsAndRebuilds) {
  ServeLevels({{1, 2}});
  OpenEditor();
  // Going to the other board and back builds the cells anew. The numbers must still follow the
  // order of placing, 1 on 0x5 and 2 on 0x1, and not the columns.
  Press("TabObstacle O13 O13.2 0x5 0x1 TabMode NextSubLevel PrevSubLevel");
  EXPECT_EQ(Label("0x5/NumberChocolateIndex") + Label("0x1/NumberChocolateIndex"), "12");

  Press("TabDirection G 3x0 Generator3/Drop6");
  // Clearing 8x1 closes up the numbers: 8x2 goes from 3 to 2 and 3x0 ends at 9. The generator
  // chosen as number 3 stays chosen under its new number, so 8x2 is the red one and the key 4 puts
  // N4 into its Drop6.
  game.Tap(PointOf("8x1"), Key::RightPointer);
  game.PressKey(Key::Num4);
  EXPECT_EQ(Label("8x2/GeneratorIndex") + Label("3x0/GeneratorIndex"), "29");
  EXPECT_EQ(MapToolManager::Instance().Require<Text>("8x2/GeneratorIndex")->GetColor(), kMapToolRed);
  EXPECT_EQ(EditedBoard().GetGeneratorDropJsonFormat(), "28=0:0:0:0:0:0:N4");

  // The rail is started but not ended when another item is chosen, and its start must keep its
  // mark while 5x5 is painted.
  Press("ImgRail RailList/Rail 4x4 DR GroupDirectionRight/Lock 5x5");
  EXPECT_TRUE(game.Sees("4x4/RailInfo"));
  EXPECT_EQ(EditedBoard().GetSlotInfoJsonFormat(5, 5, GoalTarget::Score), "R:DRL");
}

TEST_F(MapToolTest, PartsAreOfferedOnlyWhereTheyFit) {
  ServeLevels({{1, 1}});
  OpenEditor();
  Press("PanelSlot/Rotation TurnGrid2x2/Spot TurnGrid2x4/Spot");
  // A part of size 2 turns about a corner between cells (TurnGrid) and one of size 3 about a cell
  // (TurnCell), so the size decides which spots are offered. Spots that would overlap a placed
  // part are withheld too.
  EXPECT_FALSE(game.Sees("TurnGrid2x3/Spot") || game.Sees("TurnCell6x6/Spot"));
  // Pressing a taken spot again removes its part, so 2x2 is gone and only 2x4 is left beside the
  // new one on 1x1.
  Press("TurnGrid2x2/Spot Clockwise Side/Size 3");
  EXPECT_FALSE(game.Sees("TurnGrid6x6/Spot") || game.Sees("TurnCell1x2/Spot"));
  Press("TurnCell1x1/Spot");
  EXPECT_EQ(EditedBoard().GetRotaitonJsonFormat(), "42:2C,11:3R");

  Press("PanelSlot/Moving MovingMenu/Down Height/Size 3");
  EXPECT_FALSE(game.Sees("Move3x3/Spot") || game.Sees("TurnCell1x1/Spot"));
  Press("Move4x3/Spot");
  EXPECT_FALSE(game.Sees("Move6x3/Spot"));
  // Two moving parts are placed, but making 4x3 a missing cell takes away the one that stood
  // there, and only the part at 7x3 is saved.
  Press("Move7x3/Spot SLOT 4x3");
  EXPECT_EQ(EditedBoard().GetMovingJsonFormat(), "3735:13");
}

TEST_F(MapToolTest, MenusEditTheHeaderAndTheWeights) {
  ServeLevels({{1, 1}}, GoalTarget::BringDown);
  OpenEditor();
  // The fifth weight is already 0 and cannot go lower, while the sixth rises to 1, which makes
  // 101%. Typing 24 for the first brings the sum back: 24 + 25 + 25 + 25 + 0 + 1 = 100.
  Press("TabDrop PanelDrop/4L PanelDrop/5R");
  EXPECT_TRUE(game.Sees("101%"));
  Type("PanelDrop/Weight0/Value", "24");
  Press("TabMode ModeSubMenuBringDown/0L");
  Type("KeepShow", "2");
  Press("Scores");
  Type("ScorePanel/Score", "7000");
  Press("Scores TabSlot J 0x0 0x1 TabCollect Goal0/Choose GoalList/J Goal0/Auto PanelCollect/0L");
  EXPECT_TRUE(Save());
  EXPECT_EQ(StoredBoards(1).at(0).drop_block_prob, "24,25,25,25,0,1");
  EXPECT_EQ(StoredHeader(1).map_mode, "KeepShow:2,Prob:32/33/34");
  EXPECT_EQ(StoredHeader(1).collect_data, "J:78");
  EXPECT_EQ(StoredHeader(1).star_point_3, 7000);
}

TEST_F(MapToolTest, EveryWeightThatIsOfferedComesBackFromASave) {
  ServeLevels({{1, 1}});
  OpenEditor();
  Press("TabDirection GS 4x4");
  std::map<std::string_view, int> typed;
  for (const std::string_view code : MapDataGeneratorSpecialDrop::blockListNames) {
    const std::string item = fmt::format("Generator1/{}", code);
    if (!game.Sees(item)) continue;
    // The right side is worked out before typed[code] adds its entry, so the weights run 1, 2, 3
    // and so on. As all differ, two that were swapped on the way would show.
    typed[code] = static_cast<int>(typed.size()) + 1;
    Type(item + "/Value", std::to_string(typed[code]));
  }
  // Exactly one name may be missing from the menu, the one checked below.
  EXPECT_EQ(typed.size(), MapDataGeneratorSpecialDrop::blockListNames.size() - 1);
  EXPECT_FALSE(typed.contains("N0L")) << "the level text cannot name it back";
  ASSERT_TRUE(Save());

  // Rebuilt from the stored row, so the weights have passed through the saved text and back.
  const MapBoardData stored(StoredBoards(1).at(0));
  const MapDataGeneratorSpecialDrop* drops = stored.dicGeneratorSpecialDropBlock.Find({4, 4});
  ASSERT_TRUE(drops);
  for (const auto& [code, weight] : typed) {
    EXPECT_EQ(drops->dropBlocks.at(MapDataGeneratorSpecialDrop::GetGeneratorSpecialBlockIndex(code)).prob, weight)
        << code;
  }
}

TEST_F(MapToolTest, GoalInAndOutArePlacedOnlyInTheModesThatKeepThem) {
  ServeLevels({{1, 1}}, GoalTarget::Score);
  OpenEditor();
  Press("TabDirection BDS 2x2 BDE 3x3");
  // The touches are refused outright, with a message, and not dropped silently at the next save.
  EXPECT_FALSE(EditedBoard().bringDownGenerator(2, 2) || EditedBoard().bringDownGoal(3, 3));
  EXPECT_TRUE(game.Sees("Goal in and Goal out are kept only in BringDown and CollectCracker levels."));

  Press("GameMode BringDown TabDirection BDS 2x2 BDE 3x3");
  ASSERT_TRUE(Save());
  const MapBoardData stored(StoredBoards(1).at(0));
  EXPECT_TRUE(stored.bringDownGenerator(2, 2));
  EXPECT_TRUE(stored.bringDownGoal(3, 3));

  // Marks left from another mode can still be taken away.
  Press("GameMode Score TabDirection BDS 2x2");
  EXPECT_FALSE(EditedBoard().bringDownGenerator(2, 2));
}

// A label that ends in dots reads as one cut short, and one shrunk below three quarters of its size no longer reads at
// the editor's window size, where nothing is scaled. An item that opens a list says so by its mark instead.
TEST_F(MapToolTest, EveryPaletteLabelReadsWhole) {
  OpenEditor();
  EXPECT_EQ(Screen::Size(), Vec2(1280, 720));
  // Each Frame sits inside one palette item, so its parent's children include that item's label.
  for (const auto frame : MapToolManager::Instance().Require("MainMenu")->FindAll("Frame")) {
    for (const Ref<SceneObject> part : frame->Parent()->Children()) {
      const Ref<Text> label = part->Get<Text>();
      if (!label) continue;
      SCOPED_TRACE(frame->Parent()->Path());
      EXPECT_THAT(label->GetText(), testing::Not(testing::AnyOf(EndsWith("..."), EndsWith("…"))));
      // The width it is drawn at, compared with the width that the text would like to have.
      EXPECT_GE(label->ShownSize().x, 0.75f * label->PreferredSize().x) << label->GetText();
    }
  }
  Press("TabDirection");
  EXPECT_TRUE(game.Sees("ImgRail/Opens"));
  EXPECT_FALSE(game.Sees("Eraser/Opens"));
}

TEST_F(MapToolTest, EveryPaletteItemHasAPictureAndShiftSearchesForIt) {
  OpenEditor();
  MapToolManager& manager = MapToolManager::Instance();
  for (const auto frame : manager.Require("MainMenu")->FindAll("Frame")) {
    EXPECT_TRUE(manager.GetBlockSprite(frame->Parent()->name)) << frame->Path();
  }

  std::string opened;
  // The address comes as a view, so it is copied into a string that can be read after the call.
  Application::OnUrlOpened().Add({kLasting, [&opened](std::string_view url) { opened = url; }});
  Press("TabObstacle O4");
  // Shift goes down and is held through the next press, which then searches instead of choosing.
  Input::PostKey(Key::Shift, true);
  Press("O2.3");
  // The search is for the kind O2, without the .3 of the item that was pressed.
  EXPECT_THAT(opened, HasSubstr("blockTypeSearch.php?searchType=obs&blockType=O2&isMobile=1"));
  // The item chosen before the search stays chosen.
  EXPECT_EQ(manager.SelectedSpriteKey, "O4");
}

}  // namespace
}  // namespace Fizzgrove
