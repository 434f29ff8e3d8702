// Frames drawn in parts against the same frames drawn whole. A sequence made at random from a seed (window events,
// resizes in height, width and both, to odd sizes and back, a popup that opens and closes over a dim held still and let
// go, the backdrop taken away so that nothing opaque covers the screen and put back, screens that move and screens at
// rest long enough for the copies of their covers to be kept) is played twice in one window: once with
// "screen.drawWhole", once without, and each frame that the window shows in the second run must be the first run's,
// pixel for pixel. A failing sequence prints its seed: FIZZGROVE_DRAW_SEED=N plays that one alone, and SHOTS=FOLDER
// then keeps both pictures of the first frame that differs. FIZZGROVE_ENDURANCE multiplies the count.

#include "engine/PartsAsWhole.h"

#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

using Setup = PartsAsWhole::Setup;

std::string Name(const testing::TestParamInfo<Setup>& info) { return info.param.Name(); }

// Each tile of 4 to 12 points at each scale, on both renderers, a few sequences each.
std::vector<Setup> EachTile() {
  std::vector<Setup> setups;
  int block = 10;
  for (const char* renderer : {"software", "opengl"}) {
    for (const double scale : {0.5, 0.76, 0.54}) {
      for (int tile = 4; tile <= 12; ++tile) setups.push_back({renderer, scale, block++, tile, 3});
    }
  }
  return setups;
}

class PartsAsWholeTest : public EngineTest, public testing::WithParamInterface<Setup> {
 protected:
  void SetUp() override {
    UseOffscreenWindow(GetParam().renderer);
    GetParam().Apply(game.options);
    EngineTest::SetUp();
    Log::SetThreshold(Severity::Error);
  }
};

TEST_P(PartsAsWholeTest, EveryFrameShownIsTheFrameDrawnWhole) {
  PartsAsWhole runs(
      game, [this] { return game.Shown(); }, std::string_view(GetParam().renderer) != "opengl");
  for (const std::uint64_t seed : GetParam().Seeds()) {
    const auto fault = runs.Check(seed);
    ASSERT_FALSE(fault) << *fault;
  }
  EXPECT_GT(runs.FramesInParts(), 0u) << "no frame was drawn in parts";
}

// At half size, and as the window fits the game to a desktop of 1080 and of 768 lines.
INSTANTIATE_TEST_SUITE_P(Offscreen, PartsAsWholeTest,
                         testing::Values(Setup{"software", 0.5, 0}, Setup{"software", 0.5, 1},
                                         Setup{"software", 0.76, 2}, Setup{"software", 0.54, 3},
                                         Setup{"opengl", 0.5, 4}, Setup{"opengl", 0.5, 5}, Setup{"opengl", 0.76, 6},
                                         Setup{"opengl", 0.54, 7}),
                         Name);
INSTANTIATE_TEST_SUITE_P(Tiles, PartsAsWholeTest, testing::ValuesIn(EachTile()), Name);

}  // namespace
}  // namespace Fizzgrove
