// Frames drawn in parts against the same frames drawn whole. A sequence made at random from a seed (window events,
// resizes in height, width and both, to odd sizes and back, a popup that opens and closes over a dim held still and let
// go, screens that move and screens at rest long enough for the copies of their covers to be kept) is played twice in
// one window: once with "screen.drawWhole", once without, and each frame that the window shows in the second run must
// be the first run's, pixel for pixel. A failing sequence prints its seed: FIZZGROVE_DRAW_SEED=N plays that one alone,
// and SHOTS=FOLDER then keeps both pictures of the first frame that differs. FIZZGROVE_ENDURANCE multiplies the count.

#include "engine/PartsAsWhole.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Strings.h"
#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

struct Setup {
  const char* renderer;
  double scale;
  int block;  // Of sequences, each with seeds of its own.
};

std::string NameOf(const testing::TestParamInfo<Setup>& info) {
  return fmt::format("{}_{}_{}", info.param.renderer, static_cast<int>(std::lround(info.param.scale * 100)),
                     info.param.block);
}

class PartsAsWholeTest : public EngineTest, public testing::WithParamInterface<Setup> {
 protected:
  void SetUp() override {
    UseOffscreenWindow(GetParam().renderer);
    game.options.settings["screen.scale"] = fmt::format("{}", GetParam().scale);
    EngineTest::SetUp();
    Log::SetThreshold(Severity::Error);
  }
};

TEST_P(PartsAsWholeTest, EveryFrameShownIsTheFrameDrawnWhole) {
  PartsAsWhole runs(
      game, [this] { return game.Shown(); }, std::string_view(GetParam().renderer) != "opengl");
  const int count = PartsAsWhole::kSequences * PartsAsWhole::Factor();
  for (const std::uint64_t seed : PartsAsWhole::Seeds(GetParam().block, count)) {
    const auto fault = runs.Check(seed);
    ASSERT_FALSE(fault) << *fault;
  }
}

// At half size, and as the window fits the game to a desktop of 1080 and of 768 lines.
INSTANTIATE_TEST_SUITE_P(Offscreen, PartsAsWholeTest,
                         testing::Values(Setup{"software", 0.5, 0}, Setup{"software", 0.5, 1},
                                         Setup{"software", 0.76, 2}, Setup{"software", 0.54, 3},
                                         Setup{"opengl", 0.5, 4}, Setup{"opengl", 0.5, 5}, Setup{"opengl", 0.76, 6},
                                         Setup{"opengl", 0.54, 7}),
                         NameOf);

}  // namespace
}  // namespace Fizzgrove
