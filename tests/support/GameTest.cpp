#include "support/GameTest.h"

#include <cstdlib>
#include <string_view>
#include <utility>

#include <sys/wait.h>
#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>
#endif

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

bool GameTest::Logged(std::string_view part) const { return !LinesWith(part).empty(); }

std::vector<std::string> GameTest::LinesWith(std::string_view part) const {
  std::vector<std::string> lines;
  std::ranges::copy_if(logLines_, std::back_inserter(lines),
                       [part](const std::string& line) { return line.find(part) != std::string::npos; });
  return lines;
}

void EngineTest::SetUp() {
  game.options.engineOnly = true;
#if defined(__SANITIZE_ADDRESS__)
  if (!game.options.window) return game.Start();
  {
    // The graphics library that the window loads keeps blocks from its own start-up.
    const __lsan::ScopedDisabler startUp;
    game.Start();
  }
  // The window unloads the graphics library again, and the leak count at the end would then read its thread storage
  // after that is gone. So every library loaded by now stays loaded to the end. They are opened after the walk, since
  // the walk holds the loader's list and opening one inside it takes the loader's locks the other way round.
  std::vector<std::string> loaded;
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void* names) {
        if (*library->dlpi_name) static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
      },
      &loaded);
  for (const std::string& library : loaded) dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#else
  game.Start();
#endif
}

void EngineTest::TearDown() {
  GameTest::TearDown();
  if (std::exchange(offscreen_, false)) unsetenv("SDL_RENDER_DRIVER");
#if defined(__SANITIZE_ADDRESS__)
  if (std::exchange(leaksPaused_, false)) __lsan_enable();
#endif
}

void EngineTest::UseOffscreenWindow(const char* renderer) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_RENDER_DRIVER", renderer, 1);
  offscreen_ = true;
  game.options.window = true;
  game.options.settings["screen.scale"] = "0.5";
#if defined(__SANITIZE_ADDRESS__)
  if (std::string_view(renderer) == "opengl" && !std::exchange(leaksPaused_, true)) __lsan_disable();
#endif
}

Bitmap EngineTest::PictureDrawnWhole(const Ref<SceneObject>& sheet) {
  sheet->SetActive(false);
  game.Step();
  sheet->SetActive(true);
  game.Step();
  return game.Picture();
}

::testing::AssertionResult EngineTest::ShowsAsDrawnWhole(const Ref<SceneObject>& sheet) {
  const Bitmap partly = game.Picture();
  if (partly.pixels.empty()) return ::testing::AssertionFailure() << "no picture";
  if (partly.pixels != PictureDrawnWhole(sheet).pixels) return ::testing::AssertionFailure() << "unlike a whole frame";
  return ::testing::AssertionSuccess();
}

}  // namespace Fizzgrove
