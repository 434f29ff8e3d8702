// The test tools themselves: the driver's verbs, and the test programs' results files.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "data/PlayerDataManager.h"
#include "support/GameTest.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {
namespace {

namespace fs = std::filesystem;

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

using Driving = GameTest;

// Its reward boxes keep the back key off until a box is opened.
TEST_F(Driving, TheLobbyVerbTakesTheFreeBoxOfAHardLevelsFirstClear) {
  const auto belongings = [] {
    int total = Player().Coin;
    for (const int count : Player().BoosterCount) total += count;
    return total;
  };
  game.Run("pref protected:LocalGid 10");
  game.Run("lobby");
  Player().SetCoin(100);
  game.Run("level 10");
  ASSERT_EQ(game.Run("autoplay"), "won");
  const int before = belongings();

  game.Run("lobby");
  EXPECT_TRUE(PopupManager::Instance().OpenPopups().empty());
  EXPECT_EQ(Player().CurrentLevelNo, 11);
  EXPECT_GT(belongings(), before);
  EXPECT_GE(Player().Coin, 100) << "Only the first box is free";
}

// A level's popups read the level in play as they start; shown from the lobby, they crashed the driver.
TEST_F(Driving, TheShowVerbRefusesALevelsPopupOutsideALevelAndShowsItInOne) {
  game.Run("lobby");
  for (const char* popup : {"PopupGameQuit", "PopupGameOver", "PopupGameOverCollectInfo"}) {
    SCOPED_TRACE(popup);
    EXPECT_THROW(game.Run(fmt::format("show {}", popup)), DriveError);
  }
  // Those that read no level in play show from the lobby as before.
  for (const char* popup : {"PopupGameStart", "PopupGameClearNew", "PopupGameFail"}) {
    SCOPED_TRACE(popup);
    EXPECT_NO_THROW(game.Run(fmt::format("show {}", popup)));
  }
  EXPECT_NE(game.Run("screen").find("Daily"), std::string::npos) << "the lobby goes on";
  game.Run("level 1");
  game.Run("show PopupGameQuit");
  EXPECT_NE(game.Run("screen").find("Leave the level?"), std::string::npos);
}

// A second box that finds too few coins opens the way to the coin shop and leaves the boxes' back key off.
TEST_F(Driving, TheLobbyVerbClosesTheBoxesWhoseBackKeyAPoorSecondPickLeftOff) {
  game.Run("pref protected:LocalGid 10");
  game.Run("lobby");
  game.Run("level 10");
  ASSERT_EQ(game.Run("autoplay"), "won");
  game.Until([] { return PopupManager::Instance().CurrentPopupType == PopupType::PopupBonusLevelClearReward; },
             "boxes");
  game.Press("PopupBonusLevelClearReward/Box0");
  game.Until("PopupBonusLevelClearReward/Close");
  Player().SetCoin(0);
  game.Press("PopupBonusLevelClearReward/Box1");
  ASSERT_NE(PopupManager::Instance().CurrentPopupType, PopupType::PopupBonusLevelClearReward);

  game.Run("lobby");
  EXPECT_TRUE(PopupManager::Instance().OpenPopups().empty());
  EXPECT_EQ(Player().CurrentLevelNo, 11);
  EXPECT_EQ(Player().Coin, 0);
}

constexpr const char* kSideBySideFolder = "FIZZGROVE_SIDE_BY_SIDE";

// One of two tests of a program that run at once: each ends only once the other has started, so that both have named
// their results files before either writes one.
class SideBySide : public testing::TestWithParam<int> {};

TEST_P(SideBySide, RecordsWhichItIsOnceTheOtherRuns) {
  const char* folder = std::getenv(kSideBySideFolder);
  if (!folder) GTEST_SKIP() << "TestResults.RunsOfOneProgramSideBySideWriteAFileForEachTest runs these";
  const fs::path started = fs::path(folder) / "started";
  Files::Write(started / std::to_string(GetParam()), "");
  for (int waits = 0; waits < 3000 && !fs::exists(started / std::to_string(1 - GetParam())); ++waits) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  RecordProperty("which", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Probe, SideBySide, testing::Values(0, 1));

// As ctest runs them, each test in a process of its own, several at once; the folder given by GTEST_OUTPUT and by the
// flag alike.
TEST(TestResults, RunsOfOneProgramSideBySideWriteAFileForEachTest) {
  const TempFolder folder;
  const std::string program = fs::read_symlink("/proc/self/exe").string();
  const std::string results = (folder.Path() / "results").string() + '/';
  std::vector<std::string> environment{fmt::format("{}={}", kSideBySideFolder, folder.Path().string())};
  for (char** variable = environ; *variable; ++variable) {
    if (!std::string_view(*variable).starts_with("GTEST_OUTPUT=")) environment.emplace_back(*variable);
  }
  const auto pointers = [](std::vector<std::string>& strings) {
    std::vector<char*> list;
    for (std::string& text : strings) list.push_back(text.data());
    list.push_back(nullptr);
    return list;
  };
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<pid_t> children;
  for (int which = 0; which < 2; ++which) {
    std::vector<std::string> arguments{
        program, fmt::format("--gtest_filter=Probe/SideBySide.RecordsWhichItIsOnceTheOtherRuns/{}", which)};
    std::vector<std::string> childEnvironment = environment;
    if (which == 0) {
      childEnvironment.push_back("GTEST_OUTPUT=xml:" + results);
    } else {
      arguments.push_back("--gtest_output=xml:" + results);
    }
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), &quiet, nullptr, pointers(arguments).data(),
                          pointers(childEnvironment).data()),
              0);
    children.push_back(child);
  }
  posix_spawn_file_actions_destroy(&quiet);
  for (const pid_t child : children) {
    int status = 1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  const auto fileOf = [](int which) {
    return fmt::format("tools_tests.Probe-SideBySide.RecordsWhichItIsOnceTheOtherRuns-{}.xml", which);
  };
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(results)) files.push_back(entry.path().filename().string());
  EXPECT_THAT(files, testing::UnorderedElementsAre(fileOf(0), fileOf(1)));
  for (int which = 0; which < 2; ++which) {
    EXPECT_THAT(Files::Read(results + fileOf(which)).value_or(""),
                testing::HasSubstr(fmt::format("name=\"which\" value=\"{}\"", which)));
  }
}

}  // namespace
}  // namespace Fizzgrove
