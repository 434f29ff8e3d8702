// What the game may hand to the desktop's opener.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

class Opener : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Application::OnUrlOpened().Add({kLasting, [this](std::string_view url) { opened.emplace_back(url); }});
  }

  std::vector<std::string> opened;
};

TEST_F(Opener, TakesWebAddressesAndTheGamesOwnFiles) {
  const std::string page = Application::AssetUrl("help/en.html");
  EXPECT_THAT(page, testing::StartsWith("file:///"));
  EXPECT_THAT(page, testing::EndsWith("/share/fizzgrove/help/en.html"));
  for (const std::string& url : {page, std::string("https://example.com/help"), std::string("http://127.0.0.1:8/x")}) {
    EXPECT_TRUE(Application::OpenUrl(url)) << url;
  }
  EXPECT_EQ(opened.size(), 3);
}

TEST_F(Opener, RefusesWhatIsNeitherAndNeverHandsItOn) {
  const std::string assets = "file://" + Application::AssetPath().string();
  for (const std::string& url : {
           std::string("support"),                           // a relative address, as an unset server leaves it
           std::string("help/en.html"),                      // a path without its scheme
           std::string("file:///etc/passwd"),                // a file that is not the game's
           assets,                                           // the folder itself
           assets + "/help",                                 // a folder in it
           assets + "/help/missing.html",                    // no such file
           assets + "/help/../../../../../etc/passwd",       // a way out
           assets + "/help/%2E%2E/%2E%2E/%2E%2E/etc/hosts",  // the same, escaped
           assets + "/help/en.html?x=1",                     // a query for a page that takes none
           assets + "/help/en%.html",                        // a broken escape
           assets + "/help/en.html%0A",                      // a control letter, escaped
           std::string("javascript:alert(1)"),
           std::string("app-settings:root=NOTIFICATIONS_ID"),
       }) {
    EXPECT_FALSE(Application::OpenUrl(url)) << url;
  }
  EXPECT_TRUE(opened.empty());
}

TEST_F(Opener, TellsWhenNoProgramOpensAFileItHandsOnAsOnePath) {
  const std::string page = Application::AssetUrl("help/en.html");
  EXPECT_EQ(Application::FilePathOf(page), Application::AssetPath() / "help/en.html");
  EXPECT_FALSE(Application::FilePathOf("https://example.com/help"));
  // ls ends well only when it was given the path of a file that is there, whole and unescaped.
  for (const auto& [program, opens] :
       {std::pair{"/bin/ls", true}, {"/bin/true", true}, {"/bin/false", false}, {"/nonexistent/opener", false}}) {
    Settings::Set("opener.program", program);
    bool notOpened = false;
    EXPECT_TRUE(Application::OpenUrl(page, {kLasting, [&notOpened] { notOpened = true; }}));
    EXPECT_FALSE(notOpened) << "It is told in a later frame";
    // The program runs beside the game, so it is given real time to end.
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
         !notOpened && std::chrono::steady_clock::now() < until;) {
      game.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(notOpened, !opens) << program;
  }
}

TEST_F(Opener, HandsTheOpenerNoDescriptorButTheStandardStreams) {
  // A descriptor left open on exec, as a library may leave one; the opener fails when it still holds it.
  constexpr int kLeft = 200;
  ASSERT_EQ(dup2(open("/dev/null", O_RDONLY), kLeft), kLeft);
  const std::filesystem::path opener = dataDir.Path() / "opener";
  std::ofstream(opener) << "#!/bin/sh\ntest ! -e /proc/$$/fd/" << kLeft << " && test -e /proc/$$/fd/2\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  Settings::Set("opener.program", opener.string());
  bool notOpened = false;
  EXPECT_TRUE(Application::OpenUrl(Application::AssetUrl("help/en.html"), {kLasting, [&] { notOpened = true; }}));
  for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
       !notOpened && std::chrono::steady_clock::now() < until;) {
    game.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  close(kLeft);
  EXPECT_FALSE(notOpened);
}

TEST_F(Opener, EscapesWhatAPathMayHold) {
  EXPECT_THAT(Application::AssetUrl("help/a page#1.html"), testing::EndsWith("/help/a%20page%231.html"));
}

}  // namespace
}  // namespace Fizzgrove
