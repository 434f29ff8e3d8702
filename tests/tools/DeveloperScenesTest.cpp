/*
 * Drives the developer scenes through their buttons and keys, and runs the packaging tools on
 * temporary folders. The scene tests choose their scene in the options before they first act on
 * the game, then judge it by the requests that reached the test server, by the log and by what is
 * visible. The packaging tests look at the log and at the files left behind.
 */
#include "frame/Prelude.h"
#include "support/GameTest.h"
#include "tools/packaging/AdnetworkSwitcher.h"
#include "tools/packaging/Command.h"
#include "tools/packaging/FtpUploader.h"

namespace Fizzgrove {
namespace {

using DeveloperScenes = GameTest;

TEST_F(DeveloperScenes, TheLevelTestToolSyncsOnlyForASoundRangeAndDropsItsOverlay) {
  game.options.scene = "LevelTestTool";
  Server().Fail("game_data", "500", 0, 1);
  const auto startsSync = [this](const char* first, const char* last, const char* scale) {
    // Requests add up over the calls, so a sync shows as a growing count.
    const auto before = Server().Requests("game_data").size();
    for (const auto& [field, text] :
         {std::pair{"InputStartLevel", first}, {"InputEndLevel", last}, {"InputTimeScale", scale}}) {
      game.Press(field);  // Waits in vain if the overlay has stayed.
      game.Type(text);
    }
    game.Press("TestStart");
    // Gives a request time to arrive; for a refused range, it is the time in which none may come.
    game.Wait(0.5f);
    return Server().Requests("game_data").size() > before;
  };
  // The server was told to fail the first request. The next call can press the fields only if the
  // overlay has gone after that failure.
  EXPECT_TRUE(startsSync("5", "5", "1")) << "and fails";
  EXPECT_TRUE(startsSync("5", "6", "0.5"));
  // One fault at a time: an end before the start, a start of zero, and a scale that is no number.
  EXPECT_FALSE(startsSync("5", "4", "1"));
  EXPECT_FALSE(startsSync("0", "4", "1"));
  EXPECT_FALSE(startsSync("1", "4", "fast"));
}

TEST_F(DeveloperScenes, TheSampleLoadsAndShowsABanner) {
  game.options.scene = "CrossPromotionSample";
  Server();
  // The order matters: each button is pressed in the state that the one before it left, so the
  // banner is loaded, shown and then hidden.
  for (const auto& [button, report] : {std::pair{"Initialize", "Initialized"},
                                       {"LoadBanner", "Banner load"},
                                       {"ShowBanner", "Banner show finished"},
                                       {"HideBanner", "Banner show closed"},
                                       {"ShowReward", "Reward fallback"}}) {
    game.Press(button);
    game.Until(report);
    EXPECT_FALSE(game.Sees("Loading..."));
  }
}

TEST_F(DeveloperScenes, TheAnalyticsHarnessHasNoConfigurationAndSendsNothing) {
  game.options.scene = "AnalyticsTest";
  Server();
  game.Press("StartTest");
  // Counted after the button is pressed, so only lines logged during the wait are measured.
  const auto linesBefore = LogLines().size();
  game.Wait(3);
  EXPECT_GE(LogLines().size(), linesBefore + 3) << "Each event is refused";
  for (const auto& request : Server().Requests())
    EXPECT_THAT(request.body, testing::Not(testing::HasSubstr("LvStart")));
}

TEST_F(DeveloperScenes, KeysDriveTheChecks) {
  game.options.scene = "Checks";
  game.PressKey(Key::Num2);
  EXPECT_NE(game.FindVisible("Chip")->Get<Animator>()->CurrentClip(), "");
  EXPECT_EQ(game.FindVisible("TestLabel")->Get<Text>()->style.font, Font::Japanese);
  EXPECT_TRUE(Logged("End Check"));
}

using Packaging = EngineTest;

TEST_F(Packaging, CommandsAndUploadsReportThroughTheLog) {
  // Only standard output is returned. The error output goes to the log after it, and the exit
  // status of 3 does not throw.
  EXPECT_EQ(Command::ExecuteCommand("echo out; echo trouble >&2; exit 3"), "out\n");
  EXPECT_TRUE(Logged("out\n\ntrouble"));
  Settings::Set("offline", "false");
  Files::Write(dataDir.Path() / "game.apk", "bytes");
  // Nothing is expected to listen on this port of the local machine, so the upload takes its error
  // path. The log must report the failure without the password.
  FtpUploader::Upload(dataDir.Path() / "game.apk", "127.0.0.1:1", "user", "hunter2", "builds");
  game.Step(2);
  EXPECT_TRUE(Logged("Error uploading file: "));
  EXPECT_FALSE(Logged("hunter2"));
}

TEST_F(Packaging, PackagesAreSwitchedOnlyUnderTheRoot) {
  const TempFolder project, elsewhere;
  const auto assets = project.Path() / "Assets";
  Files::Write(assets / ".DisplayAds/Plugins/Android/DisplayAdsPlugin/plugin.jar", "jar");
  Files::Write(elsewhere.Path() / "precious", "keep");
  // A link inside the project that leads out of it: removing the packages must not follow it and
  // delete what lies there.
  create_directory_symlink(elsewhere.Path(), assets / "GameMediation");

  AdnetworkSwitcher::AddDisplayAds(project.Path());
  EXPECT_EQ(Files::Read(assets / "Plugins/Android/DisplayAdsPlugin/plugin.jar"), "jar");
  EXPECT_TRUE(exists(assets / "DisplayAds"));
  AdnetworkSwitcher::RemoveDependencies(project.Path());
  EXPECT_FALSE(exists(assets / "DisplayAds") || exists(assets / "Plugins/Android/DisplayAdsPlugin"));
  // The hidden folder is the source that the package was added from, so it must survive the
  // removal.
  EXPECT_TRUE(exists(assets / ".DisplayAds"));
  EXPECT_TRUE(exists(elsewhere.Path() / "precious"));
}

}  // namespace
}  // namespace Fizzgrove
