// The software OpenGL driver draws a window's frames on a few threads of its own rather than on one for each core, unless
// the player asked it for another number, and the environment stays as it was.

#include <SDL_cpuinfo.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

// The driver's threads in this process, by the names that it gives them.
int DriverThreads() {
  int threads = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    threads += name.starts_with("llvmpipe-") ? 1 : 0;
  }
  return threads;
}

struct Asked {
  const char* threads;  // What the environment asks for; null for nothing.
  int expected;         // 0 for as many as the game's own choice, on this machine.
};

class DrawingThreadsTest : public EngineTest, public testing::WithParamInterface<Asked> {
 protected:
  void SetUp() override {
    if (GetParam().threads) {
      setenv("LP_NUM_THREADS", GetParam().threads, 1);
    } else {
      unsetenv("LP_NUM_THREADS");
    }
    UseOffscreenWindow("opengl");
    EngineTest::SetUp();
  }
  void TearDown() override {
    EngineTest::TearDown();
    unsetenv("LP_NUM_THREADS");
  }
};

TEST_P(DrawingThreadsTest, TheSoftwareDriverDrawsOnAFewThreadsOrOnAsManyAsAsked) {
  Layouts::Define(R"(<canvas name='ThreadCanvas'><image color='#f00' size='200'/></canvas>)");
  Instantiate("ThreadCanvas");
  game.Step(2);
  const int threads = DriverThreads();
  if (threads == 0) GTEST_SKIP() << "The window is not drawn by the software OpenGL driver";
  EXPECT_EQ(threads, GetParam().expected ? GetParam().expected : std::min(SDL_GetCPUCount(), 3));
  // What the game starts runs as it would without it.
  const char* const left = std::getenv("LP_NUM_THREADS");
  EXPECT_EQ(left ? std::string(left) : "", GetParam().threads ? GetParam().threads : "");
}

INSTANTIATE_TEST_SUITE_P(Asked, DrawingThreadsTest, testing::Values(Asked{nullptr, 0}, Asked{"1", 1}, Asked{"5", 5}));

}  // namespace
}  // namespace Fizzgrove
