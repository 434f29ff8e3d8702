// The game's window on an X desktop without a compositor, where the display keeps no window's pixels: what another
// window left on the screen stays in the game's window until the game draws it again. After each of those the next
// frames must show the whole picture, as the game drew it. They lay windows over the game's and read the screen back,
// so they need an X display of their own, without a window manager, and run one at a time: ./run window runs them so
// on a virtual one, and anywhere else, as on a desktop or beside one another, they are skipped.

#include <cstdlib>

#include "engine/PartsAsWhole.h"
#include "engine/draw/Presenter.h"
#include "support/DesktopClient.h"
#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

// Of the windows that leave their pixels behind: a colour that nothing in the scene has.
constexpr std::uint32_t kForeign = 0x20e040;
constexpr double kSettleSeconds = 1;  // Long enough for the backdrop's copy to be kept, as in an idle lobby.
constexpr double kFramesSeconds = 0.4;

// Opens the display that these tests need, or says why they cannot run here.
std::string OpenDesktop(std::unique_ptr<DesktopClient>& desktop, bool atFullSize) {
  if (!std::getenv("FIZZGROVE_DESKTOP_TESTS")) return "./run window runs these, on a display of their own";
  desktop = DesktopClient::Open();
  if (!desktop) return "There is no X display";
  if (atFullSize && desktop->ScreenHeight() < 1300) return "The screen is too small for the window at its full size";
  return {};
}

// The game in a window of its own, at that scale of the screen.
void InAWindow(Driver::Options& options, double scale) {
  options.window = true;
  options.settings["screen.scale"] = fmt::format("{}", scale);
}

enum class Disturbance {
  Covered,         // Another window lies over a part of the game's, and is taken away.
  HiddenAndShown,  // Minimised and restored: the screen where it comes back shows another window.
  Grown,           // Made wider, over another window.
};

struct Case {
  const char* name;
  Disturbance disturbance;
  double scale;
  bool moving;  // Something on the screen changes in every frame, so that frames redraw only parts of it.
};

class DesktopWindowTest : public EngineTest, public testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    if (const std::string why = OpenDesktop(desktop_, true); !why.empty()) GTEST_SKIP() << why;
    InAWindow(game.options, GetParam().scale);
    EngineTest::SetUp();
    Layouts::Define(R"(<canvas name='DesktopCanvas'>
      <image name='Backdrop' sprite='play/backdrop_1' backdrop='true' stretch='0'/>
      <image name='Mark' color='#f00' size='40' at='0 -400'>
        <with behaviour='TweenProperty' property='Offset' from='0 0' to='200 30' duration='1' repeat='PingPong'/>
      </image></canvas>)");
    const Ref<SceneObject> canvas = Instantiate("DesktopCanvas");
    if (!GetParam().moving) canvas->Require<TweenProperty>("Mark")->SetEnabled(false);
    game.Step();
    ASSERT_TRUE(desktop_->Choose("Fizzgrove (driven)"));
  }

  static long Count(const std::vector<std::uint32_t>& pixels, std::uint32_t colour) {
    return std::ranges::count(pixels, colour);
  }

  std::unique_ptr<DesktopClient> desktop_;
};

TEST_P(DesktopWindowTest, TheNextFramesShowNoPixelThatAnotherWindowLeft) {
  game.RunInRealTime(kSettleSeconds);
  const DesktopClient::Place window = desktop_->Chosen();
  switch (GetParam().disturbance) {
    case Disturbance::Covered: {
      const auto cover = desktop_->AddPanel(
          {window.x + window.width / 8, window.y + window.height / 4, window.width * 3 / 4, window.height / 2},
          kForeign);
      game.RunInRealTime(kFramesSeconds);
      desktop_->Remove(cover);
      break;
    }
    case Disturbance::HiddenAndShown: {
      desktop_->Hide();
      game.RunInRealTime(kFramesSeconds);
      const auto other = desktop_->AddPanel(window, kForeign);
      desktop_->Show();
      desktop_->Remove(other);
      break;
    }
    case Disturbance::Grown: {
      constexpr int kWider = 200;
      const auto beside =
          desktop_->AddPanel({window.x + window.width, window.y, kWider, window.height}, kForeign, true);
      desktop_->Resize(window.width + kWider, window.height);
      desktop_->Remove(beside);
      break;
    }
  }
  const long left = Count(desktop_->Read(), kForeign);
  // A display that keeps each window's pixels, as a compositor does, leaves nothing for the game to mend.
  if (left == 0) GTEST_SKIP() << "The display keeps the windows' pixels itself";

  game.RunInRealTime(kFramesSeconds);
  const std::vector<std::uint32_t> shown = desktop_->Read();
  EXPECT_EQ(Count(shown, kForeign), 0) << "of the " << left << " pixels that the other window left";
  const Bitmap drawn = game.Picture();
  ASSERT_EQ(shown.size(), drawn.pixels.size());
  long wrong = 0;
  for (std::size_t place = 0; place < shown.size(); ++place) {
    const Bitmap::Pixel& pixel = drawn.pixels[place];
    wrong += shown[place] != (static_cast<std::uint32_t>(pixel[0]) << 16 | pixel[1] << 8 | pixel[2]) ? 1 : 0;
  }
  EXPECT_EQ(wrong, 0) << "pixels that differ from the picture drawn, of " << shown.size();
}

INSTANTIATE_TEST_SUITE_P(Desktop, DesktopWindowTest,
                         testing::Values(Case{"CoveredAtFullSize", Disturbance::Covered, 1, true},
                                         Case{"CoveredScaled", Disturbance::Covered, 0.75, true},
                                         Case{"CoveredAtRest", Disturbance::Covered, 1, false},
                                         Case{"RestoredAtFullSize", Disturbance::HiddenAndShown, 1, true},
                                         Case{"RestoredScaled", Disturbance::HiddenAndShown, 0.75, true},
                                         Case{"GrownAtFullSize", Disturbance::Grown, 1, true},
                                         Case{"GrownScaled", Disturbance::Grown, 0.75, true}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A screen at rest, such as a popup open in a level or the level editor, draws nothing while it stays so, and the
// frame after a resize must still show the whole picture where the window now is, in its new height as in its width.
struct RestCase {
  const char* name;
  const char* scene;  // Empty for the lobby, which then opens a level and its popup to leave.
  double scale;
  int width, height;  // Of the window after the resize, in the display's pixels.
};

class DesktopRestTest : public GameTest, public testing::WithParamInterface<RestCase> {
 protected:
  void SetUp() override {
    if (const std::string why = OpenDesktop(desktop_, true); !why.empty()) GTEST_SKIP() << why;
    InAWindow(game.options, GetParam().scale);
    if (*GetParam().scene != '\0') game.options.scene = GetParam().scene;
  }

  std::unique_ptr<DesktopClient> desktop_;
};

TEST_P(DesktopRestTest, AResizeOverAScreenAtRestShowsThePictureWhereItIsDrawn) {
  if (*GetParam().scene == '\0') {
    game.Run("lobby");
    game.Run("level 2");
    game.Back();
    game.Until("Leave the level?");
  } else {
    game.Step();
  }
  ASSERT_TRUE(desktop_->Choose("Fizzgrove (driven)"));
  game.RunInRealTime(kSettleSeconds + 0.5);
  desktop_->Resize(GetParam().width, GetParam().height);
  game.RunInRealTime(kFramesSeconds);
  const DesktopClient::Place window = desktop_->Chosen();
  ASSERT_EQ(std::pair(window.width, window.height), std::pair(GetParam().width, GetParam().height));
  const std::vector<std::uint32_t> shown = desktop_->Read();
  const Bitmap drawn = game.Picture();
  ASSERT_EQ(shown.size(), drawn.pixels.size());
  long wrong = 0, firstWrongRow = -1;
  for (std::size_t place = 0; place < shown.size(); ++place) {
    const Bitmap::Pixel& pixel = drawn.pixels[place];
    const bool same = shown[place] == (static_cast<std::uint32_t>(pixel[0]) << 16 | pixel[1] << 8 | pixel[2]);
    if (!same && firstWrongRow < 0) firstWrongRow = static_cast<long>(place) / window.width;
    wrong += same ? 0 : 1;
  }
  EXPECT_EQ(wrong, 0) << "pixels that differ from the picture drawn, of " << shown.size() << ", from row "
                      << firstWrongRow;
  // SHOTS may name a folder for what the display showed.
  if (const char* shots = std::getenv("SHOTS")) {
    Bitmap picture(window.width, window.height, {0, 0, 0, 255});
    for (std::size_t place = 0; place < shown.size(); ++place)
      picture.pixels[place] = {static_cast<std::uint8_t>(shown[place] >> 16),
                               static_cast<std::uint8_t>(shown[place] >> 8), static_cast<std::uint8_t>(shown[place]),
                               255};
    picture.SavePng(std::filesystem::path(shots) / fmt::format("{}.png", GetParam().name));
  }
}

INSTANTIATE_TEST_SUITE_P(Desktop, DesktopRestTest,
                         testing::Values(RestCase{"PopupAtRestLower", "", 1, 701, 999},
                                         RestCase{"PopupAtRestScaledLower", "", 0.76, 547, 900},
                                         RestCase{"EditorAtRestSmaller", "MapTool", 1, 1001, 499}),
                         [](const testing::TestParamInfo<RestCase>& info) { return std::string(info.param.name); });

// Frames drawn in parts against frames drawn whole, as the display shows them: on OpenGL, each frame copies only its
// changed parts onto the window, and after a change of size the device's buffers take the new size only once swapped.
// Those copies against frames drawn whole and swapped in, as on a device that cannot copy a part.
class DesktopPartsTest : public EngineTest, public testing::WithParamInterface<PartsAsWhole::Setup> {
 protected:
  void SetUp() override {
    if (const std::string why = OpenDesktop(desktop_, false); !why.empty()) GTEST_SKIP() << why;
    setenv("SDL_RENDER_DRIVER", GetParam().renderer, 1);
    InAWindow(game.options, GetParam().scale);
    GetParam().Apply(game.options);
    EngineTest::SetUp();
    game.Step();
    ASSERT_TRUE(desktop_->Choose("Fizzgrove (driven)"));
  }
  void TearDown() override {
    EngineTest::TearDown();
    unsetenv("SDL_RENDER_DRIVER");
  }

  std::unique_ptr<DesktopClient> desktop_;
};

TEST_P(DesktopPartsTest, EveryFrameShownIsTheFrameDrawnWhole) {
  if (GetParam().plain) {
    // The setting takes effect at the next frame, and the copies come back without it.
    ASSERT_STREQ(GetParam().plain, "screen.swapWhole");
    ASSERT_TRUE(game.Presenting().LastDrawn().copiedOnto) << "the device copies parts onto the window";
    Settings::Set("screen.swapWhole", "true");
    game.Step();
    EXPECT_FALSE(game.Presenting().LastDrawn().copiedOnto);
    Settings::Set("screen.swapWhole", "false");
    game.Step();
    ASSERT_TRUE(game.Presenting().LastDrawn().copiedOnto);
  }
  PartsAsWhole runs(
      game,
      [this] {
        const DesktopClient::Place window = desktop_->Chosen();
        const std::vector<std::uint32_t> shown = desktop_->Read();
        Bitmap picture(window.width, window.height, {0, 0, 0, 255});
        for (std::size_t place = 0; place < shown.size() && place < picture.pixels.size(); ++place)
          picture.pixels[place] = {static_cast<std::uint8_t>(shown[place] >> 16),
                                   static_cast<std::uint8_t>(shown[place] >> 8),
                                   static_cast<std::uint8_t>(shown[place]), 255};
        return picture;
      },
      true, GetParam().plain ? std::vector<std::string>{GetParam().plain} : std::vector<std::string>{});
  for (const std::uint64_t seed : GetParam().Seeds()) {
    const auto fault = runs.Check(seed);
    ASSERT_FALSE(fault) << *fault;
  }
  EXPECT_GT(runs.FramesInParts(), 0u) << "no frame was drawn in parts";
}

// At half size on both devices, and on OpenGL with the frames drawn whole swapped in whole; and, fewer of them, as the
// window fits the game to a desktop of 1080 and of 768 lines, and with tiles of a fractional number of pixels: at half
// size, tiles of 9 points have their edges on the centres of pixels.
INSTANTIATE_TEST_SUITE_P(Desktop, DesktopPartsTest,
                         testing::Values(PartsAsWhole::Setup{"opengl", 0.5, 9}, PartsAsWhole::Setup{"software", 0.5, 9},
                                         PartsAsWhole::Setup{"opengl", 0.5, 9, 0, 0, "screen.swapWhole"},
                                         PartsAsWhole::Setup{"opengl", 0.76, 70, 0, 6},
                                         PartsAsWhole::Setup{"opengl", 0.54, 71, 0, 6},
                                         PartsAsWhole::Setup{"opengl", 0.5, 72, 9, 6},
                                         PartsAsWhole::Setup{"software", 0.54, 73, 11, 3}),
                         [](const testing::TestParamInfo<PartsAsWhole::Setup>& info) { return info.param.Name(); });

}  // namespace
}  // namespace Fizzgrove
