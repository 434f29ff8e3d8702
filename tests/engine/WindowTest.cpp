// A window of another shape than the screen's: its margins show the scene's backdrop, while the screen itself is drawn
// as it would be without them, in whole frames and in frames that redraw only what changed over the kept picture.

#include <SDL.h>

#include "engine/draw/Glyphs.h"
#include "engine/draw/Presenter.h"
#include "engine/draw/ScreenFit.h"
#include "engine/draw/Texture.h"
#include "engine/draw/WindowPixels.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

using Pixel = Bitmap::Pixel;

class WindowTest : public EngineTest {
 protected:
  void SetUp() override {
    // A window that needs no display, drawn by the processor.
    UseOffscreenWindow(Renderer());
    EngineTest::SetUp();
    Layouts::Define(R"(<canvas name='MarginCanvas'>
      <image name='Backdrop' sprite='play/backdrop_1' backdrop='true' stretch='0'/>
      <image name='Mark' color='#f00' size='40' at='0 300'/></canvas>)");
    canvas_ = Instantiate("MarginCanvas");
    game.Step(2);
  }

  // The window's pixels in the rectangle from the top left.
  static std::vector<Pixel> Part(const Bitmap& picture, int x, int y, int width, int height) {
    std::vector<Pixel> part;
    for (int row = y; row < y + height; ++row) {
      for (int column = x; column < x + width; ++column) part.push_back(picture.At(column, row));
    }
    return part;
  }
  static int CountBlack(const std::vector<Pixel>& pixels) {
    return static_cast<int>(std::ranges::count_if(pixels, [](const Pixel& p) { return p[0] + p[1] + p[2] < 30; }));
  }

  virtual const char* Renderer() const { return "software"; }

  static int Differing(const Bitmap& first, const Bitmap& second) {
    int differing = 0;
    for (std::size_t place = 0; place < first.pixels.size(); ++place)
      differing += first.pixels[place] != second.pixels[place];
    return differing;
  }

  // Moves the mark a few points to and fro, a frame at a time, so that each frame changes a little.
  void Nudge(int frames) {
    const Ref<SceneObject> mark = canvas_->Require("Mark");
    for (int frame = 0; frame < frames; ++frame) {
      mark->SetPosition(mark->Position() + Vec2(frame % 2 == 0 ? 3.0f : -3.0f, 0));
      game.Step();
    }
  }

  Ref<SceneObject> canvas_;
};

TEST_F(WindowTest, AWiderWindowShowsTheBackdropBesideTheScreenAndTheScreenAsBefore) {
  const Bitmap fitting = game.Picture();
  ASSERT_EQ(std::pair(fitting.width, fitting.height), std::pair(360, 640));
  EXPECT_EQ(CountBlack(Part(fitting, 0, 0, 360, 640)), 0);

  game.ResizeWindow({640, 640});
  game.Step(2);
  const Bitmap wide = game.Picture();
  ASSERT_EQ(std::pair(wide.width, wide.height), std::pair(640, 640));
  EXPECT_TRUE(Part(wide, 140, 0, 360, 640) == Part(fitting, 0, 0, 360, 640)) << "the screen, pixel for pixel";
  const auto left = Part(wide, 0, 0, 140, 640), right = Part(wide, 500, 0, 140, 640);
  EXPECT_EQ(CountBlack(left) + CountBlack(right), 0) << "no black bands";
  EXPECT_FALSE(left == right) << "each band shows its own part of the picture";

  // Two small changes: the first frame keeps the picture, the second redraws only the mark over it.
  const Ref<Image> mark = canvas_->Require<Image>("Mark");
  for (const Color colour : {Color{0, 0, 1, 1}, Color{0, 1, 0, 1}}) {
    mark->SetColor(colour);
    game.Step();
  }
  const Bitmap changed = game.Picture();
  EXPECT_TRUE(Part(changed, 0, 0, 140, 640) == left);
  EXPECT_TRUE(Part(changed, 500, 0, 140, 640) == right);
  EXPECT_EQ(changed.At(320, 170), (Pixel{0, 255, 0, 255})) << "the mark, in the middle, 300 points above the centre";
  EXPECT_TRUE(Part(changed, 140, 400, 360, 240) == Part(wide, 140, 400, 360, 240));

  // A scene without a backdrop leaves the margins black.
  canvas_->Require("Backdrop")->SetActive(false);
  game.Step();
  const Bitmap bare = game.Picture();
  EXPECT_EQ(CountBlack(Part(bare, 0, 0, 140, 640)), 140 * 640);
  EXPECT_EQ(CountBlack(Part(bare, 500, 0, 140, 640)), 140 * 640);
}

TEST_F(WindowTest, ATallerWindowShowsTheBackdropAboveAndBelowTheScreen) {
  const Bitmap fitting = game.Picture();
  game.ResizeWindow({360, 800});
  game.Step(2);
  const Bitmap tall = game.Picture();
  ASSERT_EQ(std::pair(tall.width, tall.height), std::pair(360, 800));
  EXPECT_TRUE(Part(tall, 0, 80, 360, 640) == Part(fitting, 0, 0, 360, 640));
  EXPECT_EQ(CountBlack(Part(tall, 0, 0, 360, 80)) + CountBlack(Part(tall, 0, 720, 360, 80)), 0);
}

// A mark that moves over the backdrop by fractions of a pixel, in a window of the screen's shape and in a wider one:
// once the backdrop has stayed as it is for a while, the frames that redraw only the changed areas start them from a
// kept copy of it, and they must come out as the frames drawn whole.
TEST_F(WindowTest, FramesThatRedrawOnlyWhatChangedComeOutAsFramesDrawnWhole) {
  const Ref<SceneObject> mark = canvas_->Require("Mark"), backdrop = canvas_->Require("Backdrop");
  for (const glm::ivec2& window : {glm::ivec2(360, 640), glm::ivec2(640, 640)}) {
    game.ResizeWindow(window);
    game.Step(2);
    for (int round = 0; round < 3; ++round) {
      for (int frame = 0; frame < 40; ++frame) {
        mark->SetPosition(mark->Position() + Vec2(7.3f, -3.1f));
        if (mark->Position().x > 300) mark->SetPosition({-300, mark->Position().y + 61.7f});
        game.Step();
      }
      const Bitmap partly = game.Picture();
      // The backdrop covers most of the screen.
      const Bitmap whole = PictureDrawnWhole(backdrop);
      ASSERT_EQ(std::pair(partly.width, partly.height), std::pair(window.x, window.y));
      EXPECT_TRUE(partly.pixels == whole.pixels) << window.x << " x " << window.y << ", round " << round;
    }
  }
}

// A mark that moves across the screen's left, top and bottom edges, in windows with margins beside and above the
// screen: the areas there start from the kept copy of the backdrop at the screen's first and last pixels, and the copy
// must land on them where it was taken, not a pixel further in. The copy is read back a band of rows at a time, and at
// 500 x 700 the screen's last rows lie in a band shorter than the others.
TEST_F(WindowTest, ChangesAtTheScreensEdgesBesideMarginsComeOutAsFramesDrawnWhole) {
  const Ref<SceneObject> mark = canvas_->Require("Mark"), backdrop = canvas_->Require("Backdrop");
  struct Path {
    Vec2 from, step;
  };
  // Along the left edge, down; along the top edge and the bottom edge, across. The mark is 40 points large.
  const std::array paths{Path{{-355, 500}, {0.7f, -23.3f}}, Path{{-300, 625}, {17.9f, 0.3f}},
                         Path{{-300, -627}, {17.9f, -0.3f}}};
  for (const glm::ivec2& window : {glm::ivec2(640, 640), glm::ivec2(360, 800), glm::ivec2(500, 700)}) {
    game.ResizeWindow(window);
    game.Step(2);
    for (const Path& path : paths) {
      mark->SetPosition(path.from);
      for (int frame = 0; frame < 40; ++frame) {
        mark->SetPosition(mark->Position() + path.step);
        game.Step();
      }
      ASSERT_TRUE(game.Presenting().LastDrawn().fromCopy) << window.x << " x " << window.y;
      const Bitmap partly = game.Picture();
      const Bitmap whole = PictureDrawnWhole(backdrop);
      ASSERT_EQ(std::pair(partly.width, partly.height), std::pair(window.x, window.y));
      EXPECT_EQ(Differing(partly, whole), 0)
          << window.x << " x " << window.y << ", from " << path.from.x << ", " << path.from.y;
    }
  }
}

// A count that changes beside texts and a picture that stay as they are, the picture shown at another size than its
// own, in windows of the screen's shape and of others whose scale is no simple fraction of the screen: the device
// takes other texels for a pixel of a picture shown scaled where the clip cuts it, so each frame drawn in parts must
// take in whole every such picture that it redraws. Over a plain panel and over the backdrop alone, both from the kept
// copy of the backdrop, a picture shown scaled across the whole screen that the areas then need not draw.
TEST_F(WindowTest, TextThatChangesBesideStillTextAndPicturesComesOutAsFramesDrawnWhole) {
  Layouts::Define(R"(<canvas name='TextCanvas' depth='1'>
      <image name='Panel' color='#2a3f6b' stretch='0'/>
      <text name='Left' text='Moves' fontSize='44' size='260 60' at='-220 100'/>
      <text name='Count' text='0' fontSize='44' size='160 60' at='0 100'/>
      <text name='Right' text='Score 1234' fontSize='44' size='260 60' at='220 100'/>
      <text name='Below' text='Level 17' fontSize='31' size='300 50' at='10 37'/>
      <image name='Fizz' sprite='ui/fizz' size='83.3 71.7' at='3.3 61.9'/></canvas>)");
  const auto texts = Instantiate("TextCanvas");
  const Ref<Text> count = texts->Find<Text>("Count");
  const Ref<SceneObject> panel = texts->Require("Panel"), fizz = texts->Require("Fizz");
  for (const bool paneled : {true, false}) {
    panel->SetActive(paneled);
    for (const glm::ivec2& window : {glm::ivec2(360, 640), glm::ivec2(700, 500), glm::ivec2(333, 777)}) {
      game.ResizeWindow(window);
      // Changes for long enough that a copy of the backdrop is kept.
      for (int round = 0; round < 6; ++round) {
        for (int frame = 0; frame < 12; ++frame) {
          count->SetText(std::to_string(round * 100 + frame * 7));
          game.Step();
        }
        if (round < 3) continue;
        const auto where = testing::Message()
                           << window.x << " x " << window.y << (paneled ? ", on the panel" : "") << ", round " << round;
        ASSERT_TRUE(game.Presenting().LastDrawn().fromCopy) << where << ", drawn in parts";
        const Bitmap partly = game.Picture();
        const Bitmap whole = PictureDrawnWhole(fizz);
        ASSERT_EQ(std::pair(partly.width, partly.height), std::pair(window.x, window.y));
        EXPECT_EQ(Differing(partly, whole), 0) << where;
      }
    }
  }
}

// A count that changes over a picture shown scaled across most of the screen: the area that must take the picture in
// whole changes more than half of the screen, so the frame is drawn whole, as any other that changes so much.
TEST_F(WindowTest, AnAreaGrownOverMoreThanHalfTheScreenIsDrawnWhole) {
  Layouts::Define(R"(<canvas name='BigCanvas' depth='1'>
      <image name='Fizz' sprite='ui/fizz' size='700 1200' at='0 0'/>
      <text name='Count' text='0' fontSize='44' size='160 60' at='0 100'/></canvas>)");
  const auto canvas = Instantiate("BigCanvas");
  const Ref<Text> count = canvas->Find<Text>("Count");
  const Ref<SceneObject> fizz = canvas->Require("Fizz");
  game.ResizeWindow({360, 640});
  for (int frame = 0; frame < 40; ++frame) {
    count->SetText(std::to_string(frame * 7));
    game.Step();
  }
  EXPECT_EQ(game.Presenting().LastDrawn().why, Presenter::Whole::GrownPastHalf);
  EXPECT_EQ(Differing(game.Picture(), PictureDrawnWhole(fizz)), 0);
}

// Each event after which the window may show other pixels than those drawn, pushed as the system sends it, has the
// next frame drawn whole from the list, where a mark that moves alone is drawn in parts; an event that loses no pixels
// leaves that frame in parts, and the frames after either go back to parts. The desktop tests cover a window for real,
// but no display here moves a window to another display or resets its device.
TEST_F(WindowTest, EachEventAfterWhichTheWindowMayShowOtherPixelsHasTheNextFrameDrawnWhole) {
  // Forty frames take the mark past the one that keeps the backdrop's copy, which is drawn whole.
  Nudge(40);
  ASSERT_FALSE(game.Presenting().LastDrawn().whole);
  const auto windowEvent = [](SDL_WindowEventID kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(kind);
    return event;
  };
  const auto deviceEvent = [](SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    return event;
  };
  const auto expectNextFrame = [&](SDL_Event event, bool whole) {
    const std::string name = fmt::format("event {:#x}, window event {}", event.type, event.window.event);
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    Nudge(1);
    EXPECT_EQ(game.Presenting().LastDrawn().why, whole ? Presenter::Whole::NotHeld : Presenter::Whole::No) << name;
    Nudge(40);
    EXPECT_FALSE(game.Presenting().LastDrawn().whole) << "after " << name;
  };
  // Exposed, resized, size changed, moved to another display, shown, maximized and restored; the device's render
  // targets or the device itself reset.
  for (const SDL_Event& event : {windowEvent(SDL_WINDOWEVENT_EXPOSED), windowEvent(SDL_WINDOWEVENT_RESIZED),
                                 windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED),
                                 windowEvent(SDL_WINDOWEVENT_DISPLAY_CHANGED), windowEvent(SDL_WINDOWEVENT_SHOWN),
                                 windowEvent(SDL_WINDOWEVENT_MAXIMIZED), windowEvent(SDL_WINDOWEVENT_RESTORED),
                                 deviceEvent(SDL_RENDER_TARGETS_RESET), deviceEvent(SDL_RENDER_DEVICE_RESET)})
    expectNextFrame(event, true);
  // Moved, and the focus gained or lost: the window shows what was drawn.
  for (const SDL_Event& event : {windowEvent(SDL_WINDOWEVENT_MOVED), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
                                 windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)})
    expectNextFrame(event, false);
  EXPECT_TRUE(ShowsAsDrawnWhole(canvas_->Require("Backdrop")));
}

// The first frame at a new size is shown again at once, drawn whole, since the device's buffers take the size only
// as it is shown; over a screen at rest that is all: the frames after it draw nothing. In both heights and widths.
TEST_F(WindowTest, AResizeOverAScreenAtRestDrawsItWholeAndShowsItAgainAndThenNothing) {
  game.Step(3);
  for (const glm::ivec2& window : {glm::ivec2{360, 700}, glm::ivec2{331, 700}, glm::ivec2{360, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
    const std::uint64_t before = game.Presenting().WholeDraws();
    game.ResizeWindow(window);
    game.Step(5);
    EXPECT_EQ(game.Presenting().WholeDraws() - before, 2u);
    EXPECT_TRUE(ShowsAsDrawnWhole(canvas_->Require("Backdrop")));
  }
}

// With the setting screen.drawWhole, every frame takes the plain path, which keeps nothing that only frames drawn in
// parts use: however long the backdrop stays as it is under the mark, neither a copy of it nor the picture is read
// back from the window. The same frames without the setting keep the copy and start from it.
TEST_F(WindowTest, FramesDrawnWholeByTheSettingReadNothingBack) {
  Settings::Set("screen.drawWhole", "true");
  const std::uint64_t before = WindowPixels::PixelsCopied();
  Nudge(45);
  EXPECT_EQ(WindowPixels::PixelsCopied(), before);
  EXPECT_EQ(game.Presenting().LastDrawn().why, Presenter::Whole::Asked);
  Settings::Set("screen.drawWhole", "false");
  Nudge(45);
  EXPECT_GT(WindowPixels::PixelsCopied(), before);
  EXPECT_TRUE(game.Presenting().LastDrawn().fromCopy && !game.Presenting().LastDrawn().whole);
  EXPECT_TRUE(ShowsAsDrawnWhole(canvas_->Require("Backdrop")));
}

// A device that resets loses every texture: the backdrop's own, the page of small pictures and the page of letters,
// as the device here is made to by clearing them. A frame drawn whole then shows the loss; once the reset is told,
// each is uploaded again, and the next frame is the one drawn before, pixel for pixel, as are those drawn in parts
// after it. Through OpenGL too, where a page holds only as many pixels as its pictures reach.
class DeviceResetTest : public WindowTest, public testing::WithParamInterface<const char*> {
 protected:
  const char* Renderer() const override { return GetParam(); }
};

TEST_P(DeviceResetTest, AFrameAfterTheDeviceResetShowsThePictureDrawnBeforeIt) {
  Layouts::Define(R"(<canvas name='ResetCanvas' depth='1'>
      <text name='Moves' text='Moves 17' fontSize='44' size='300 60' at='0 100'/>
      <image name='Fizz' sprite='ui/fizz' size='83' at='0 -100'/></canvas>)");
  const auto pictures = Instantiate("ResetCanvas");
  const Ref<SceneObject> mark = canvas_->Require("Mark");
  game.Step(3);
  const Bitmap before = game.Picture();
  const auto push = [](SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  };
  const Texture* const lost[] = {Sprite::Find("play/backdrop_1")->Region().texture,
                                 Sprite::Find("ui/fizz")->Region().texture,
                                 Glyphs::PictureOf(Font::Default, 'M', 44, 0).region.texture};
  for (const Texture* texture : lost) {
    ASSERT_NE(texture, nullptr);
    glm::ivec2 size{0};
    ASSERT_EQ(SDL_QueryTexture(texture->Native(), nullptr, nullptr, &size.x, &size.y), 0) << SDL_GetError();
    const std::vector<Pixel> clear(static_cast<std::size_t>(size.x) * size.y);
    ASSERT_EQ(SDL_UpdateTexture(texture->Native(), nullptr, clear.data(), size.x * 4), 0) << SDL_GetError();
  }
  push(SDL_RENDER_TARGETS_RESET);
  game.Step();
  ASSERT_TRUE(game.Presenting().LastDrawn().whole);
  ASSERT_GT(Differing(game.Picture(), before), 0) << "the cleared textures show";
  push(SDL_RENDER_DEVICE_RESET);
  game.Step();
  EXPECT_TRUE(game.Presenting().LastDrawn().whole);
  EXPECT_EQ(Differing(game.Picture(), before), 0);
  for (int frame = 0; frame < 45; ++frame) {
    mark->SetPosition(mark->Position() + Vec2(frame % 2 == 0 ? 3.0f : -3.0f, 0));
    game.Step();
  }
  EXPECT_FALSE(game.Presenting().LastDrawn().whole);
  EXPECT_TRUE(ShowsAsDrawnWhole(pictures->Require("Fizz")));
}

// Under a veil the quads below are kept from frame to frame, with their places on the pages of pictures. After the
// reset those pages are made anew and the pictures packed again in the order they are next drawn: the one that stays
// was packed after two that went, so it now lies elsewhere, on a new page in the old one's place. Without the backdrop,
// whose own texture would be made elsewhere and so have the kept quads taken anew anyway, that page is all they draw.
TEST_P(DeviceResetTest, TheQuadsKeptBelowAVeilAreTakenAnew) {
  canvas_->Require("Backdrop")->SetActive(false);
  Layouts::Define(R"(<canvas name='VeilCanvas' depth='1'>
      <image name='First' sprite='ui/close' size='83' at='-200 -100'/>
      <image name='Second' sprite='ui/tick' size='83' at='-100 -100'/>
      <image name='Fizz' sprite='ui/fizz' size='83' at='0 -100'/>
      <image name='Veil' color='#22104dc0' stretch='0' stillBelow='true'/>
      <image name='Window' color='#fff4d8' size='300 200' at='0 300'/></canvas>)");
  const auto pictures = Instantiate("VeilCanvas");
  game.Step(3);
  for (const char* gone : {"First", "Second"}) pictures->Require(gone)->SetActive(false);
  game.Step(5);
  const Bitmap before = game.Picture();
  SDL_Event event{};
  event.type = SDL_RENDER_DEVICE_RESET;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  game.Step();
  EXPECT_TRUE(game.Presenting().LastDrawn().whole);
  EXPECT_EQ(Differing(game.Picture(), before), 0) << "the frame after the reset";
  game.Step(3);
  EXPECT_EQ(Differing(game.Picture(), before), 0) << "three frames on";
}

INSTANTIATE_TEST_SUITE_P(Renderers, DeviceResetTest, testing::Values("software", "opengl"));

// Marks moving apart from each other, each three pictures with a text over each, under a faint sheet over all the
// screen: each changed area takes another texture seven times. Without a kept copy to start from, each area draws all
// that it reaches, and past 150 of those in a frame the frame is drawn whole, for the device holds the drawing state of
// each until the frame is shown; over the kept copy of the backdrop, the areas draw only what lies over it, and stay
// drawn in parts. Either way the picture, and the kept picture that the next frames draw over, come out as in frames
// drawn whole.
TEST_F(WindowTest, AFrameWhoseAreasTakeAnotherTextureTooOftenWithoutACopyIsDrawnWhole) {
  std::string layout = "<canvas name='MarksCanvas' depth='1'>";
  for (int mark = 0; mark < 30; ++mark) {
    layout += fmt::format("<object name='M{}' at='{} {}'>", mark, -324 + 72 * (mark % 10), -400 + 300 * (mark / 10));
    for (const int size : {30, 20, 10})
      layout += fmt::format("<image sprite='ui/round_pink' size='{}'/><text text='8' fontSize='{}' size='{}'/>", size,
                            size, size);
    layout += "</object>";
  }
  Layouts::Define(layout + "<image name='Sheet' color='#ffffff30' stretch='0'/></canvas>");
  const auto canvas = Instantiate("MarksCanvas");
  const Ref<SceneObject> backdrop = canvas_->Require("Backdrop"), sheet = canvas->Require("Sheet");
  const auto move = [this, &canvas](int marks, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      for (int mark = 0; mark < marks; ++mark) {
        const Ref<SceneObject> each = canvas->Require(fmt::format("M{}", mark));
        each->SetPosition(each->Position() + Vec2(frame % 2 == 0 ? 1.3f : -1.3f, 0));
      }
      game.Step();
    }
  };
  // Without the backdrop, no copy: 24 areas take another texture 168 times and are drawn whole, 17 areas 119 times
  // and are drawn in parts over the picture kept from the frames drawn whole.
  backdrop->SetActive(false);
  move(24, 40);
  EXPECT_EQ(game.Presenting().LastDrawn().areas, 24u);
  EXPECT_EQ(game.Presenting().LastDrawn().why, Presenter::Whole::ManyPictures);
  move(17, 3);
  EXPECT_EQ(game.Presenting().LastDrawn().areas, 17u);
  EXPECT_FALSE(game.Presenting().LastDrawn().whole);
  EXPECT_EQ(Differing(game.Picture(), PictureDrawnWhole(sheet)), 0);
  // Over the kept copy of the backdrop, 30 areas are drawn in parts.
  backdrop->SetActive(true);
  move(30, 40);
  EXPECT_EQ(game.Presenting().LastDrawn().areas, 30u);
  EXPECT_TRUE(game.Presenting().LastDrawn().fromCopy && !game.Presenting().LastDrawn().whole);
  EXPECT_EQ(Differing(game.Picture(), PictureDrawnWhole(sheet)), 0);
}

// Lights turning by fractions of a degree over a pale panel, as behind a popup's sweets: each frame redraws only the
// tiles where a light's picture is not clear, yet draws each light whole there, so that the pixels come out as in
// frames drawn whole, in windows of the screen's shape at two sizes and in a wider one.
TEST_F(WindowTest, TurningLightsDrawnWhereTheyShowComeOutAsFramesDrawnWhole) {
  Layouts::Define(R"(<canvas name='LightsCanvas'><image color='#fff8e0c0' size='600 700'/>
      <image name='Light' sprite='ui/rays' color='#ffd75e' size='400'/>
      <image name='Sparks' sprite='fx/rays' additive='true' size='260' at='60 -40'/>
      </canvas>)");
  const auto lights = Instantiate("LightsCanvas");
  const Ref<SceneObject> light = lights->Require("Light"), sparks = lights->Require("Sparks"),
                         backdrop = canvas_->Require("Backdrop");
  for (const glm::ivec2& window : {glm::ivec2(360, 640), glm::ivec2(540, 960), glm::ivec2(640, 640)}) {
    game.ResizeWindow(window);
    game.Step(2);
    for (int round = 0; round < 3; ++round) {
      for (int frame = 0; frame < 35; ++frame) {
        light->SetRotation(light->Rotation() - 0.37f);
        sparks->SetRotation(sparks->Rotation() + 1.9f);
        game.Step();
      }
      const Bitmap partly = game.Picture();
      const Bitmap whole = PictureDrawnWhole(backdrop);
      ASSERT_EQ(std::pair(partly.width, partly.height), std::pair(window.x, window.y));
      EXPECT_TRUE(partly.pixels == whole.pixels) << window.x << " x " << window.y << ", round " << round;
    }
  }
}

TEST(ScreenFit, APartOfTheScreenSetsJustTheWindowPixelsWhoseCentresLieInIt) {
  struct Fit {
    glm::ivec2 window;
    float scale;
  };
  // The screen's own shape at three scales, and two windows of other shapes, with margins beside the screen and above.
  const std::array fits{Fit{{360, 640}, 0.5f}, Fit{{720, 1280}, 1}, Fit{{1080, 1920}, 1.5f}, Fit{{640, 640}, 0.5f},
                        Fit{{720, 1500}, 1}};
  // In points from the top left: at the screen's corners, and one of odd sizes in between.
  const std::array areas{SDL_Rect{0, 0, 10, 10}, SDL_Rect{710, 1270, 10, 10}, SDL_Rect{13, 507, 33, 21}};
  for (const Fit& fit : fits) {
    const ScreenFit screen(fit.window, fit.scale);
    for (const SDL_Rect& area : areas) {
      // Each pixel whose centre, in points of the screen, lies in the part.
      SDL_Rect inside{0, 0, 0, 0};
      for (int y = 0; y < fit.window.y; ++y) {
        for (int x = 0; x < fit.window.x; ++x) {
          const Vec2 centre = (Vec2(x, y) + 0.5f - Vec2(screen.Offset())) / fit.scale;
          if (centre.x < static_cast<float>(area.x) || centre.x >= static_cast<float>(area.x + area.w) ||
              centre.y < static_cast<float>(area.y) || centre.y >= static_cast<float>(area.y + area.h))
            continue;
          const SDL_Rect pixel{x, y, 1, 1};
          if (inside.w == 0) {
            inside = pixel;
          } else {
            SDL_UnionRect(&inside, &pixel, &inside);
          }
        }
      }
      const SDL_Rect centres = screen.CentresIn(area);
      EXPECT_TRUE(SDL_RectEquals(&centres, &inside) == SDL_TRUE)
          << fit.window.x << "x" << fit.window.y << ", " << area.x << "," << area.y << ": " << centres.x << ","
          << centres.y << " " << centres.w << "x" << centres.h << " for " << inside.x << "," << inside.y << " "
          << inside.w << "x" << inside.h;
    }
  }
}

}  // namespace
}  // namespace Fizzgrove
