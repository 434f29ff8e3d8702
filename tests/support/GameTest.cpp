#include "support/GameTest.h"

#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

namespace Fizzgrove {

GameTest::GameTest() {
  game.options.dataDir = dataDir.Path();
  game.options.levelsDir = SourceFolder() / "tests/support/levels";
  Log::SetThreshold(Severity::Warning);
  Log::AddListener([this](Severity, std::string_view line) { logLines_.emplace_back(line); });
}

void GameTest::TearDown() {
  EXPECT_THAT(Errors::Take(), testing::IsEmpty());
  game.Quit();
}

DevServer& GameTest::Server() {
  if (server_) return *server_;
  game.options.server = server_.emplace().Url();
  if (!game.options.levelsDir.empty()) {
    using enum std::filesystem::copy_options;
    std::filesystem::copy(game.options.levelsDir, server_->TablesDir(), recursive | overwrite_existing);
  }
  return *server_;
}

void GameTest::RunGame(const std::function<void()>& play) { RunInChild(play, true); }

void GameTest::RunGameAndKill(const std::function<void()>& play) { RunInChild(play, false); }

void GameTest::RunInChild(const std::function<void()>& play, bool quit) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    try {
      play();
      if (quit) game.Quit();
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    // The run is faster than any disk; in real time, the saves of past frames would have been written by now.
    Files::Flush();
    std::fflush(nullptr);
    _exit(HasFailure() ? 1 : 0);
  }
  int status = 1;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0) << "The run of the game failed";
}

bool GameTest::Logged(std::string_view part) const {
  return std::ranges::any_of(logLines_,
                             [part](const std::string& line) { return line.find(part) != std::string::npos; });
}

void EngineTest::SetUp() {
  game.options.engineOnly = true;
  game.Start();
}

void EngineTest::UseOffscreenWindow(const char* renderer) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_RENDER_DRIVER", renderer, 1);
  game.options.window = true;
  game.options.settings["screen.scale"] = "0.5";
}

}  // namespace Fizzgrove
