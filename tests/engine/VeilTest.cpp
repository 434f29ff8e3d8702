// What a veil over the screen holds still under it: what moves, and nothing that a player must see change.

#include <SDL_rect.h>

#include <cstdlib>

#include "engine/draw/Damage.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/Presenter.h"
#include "engine/draw/Texture.h"
#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

class VeilTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Layouts::Define(R"(<canvas name='VeilCanvas'>
      <image name='Moving' color='#f00' size='40' at='-200 300'/>
      <image name='Appearing' color='#ff0' size='40' at='0 -300' active='false'/>
      <text name='Count' text='5' fontSize='30' size='100 40' at='0 100'/>
      <image name='Gauge' color='#0ff' size='200 20' at='0 -100' fill='Left' fillAmount='0.2'/>
      <image name='Veil' color='#22104dc0' stretch='0' stillBelow='true'/>
      <image name='Above' color='#0f0' size='40' at='200 -300'/></canvas>)");
    canvas_ = Instantiate("VeilCanvas");
    Drawn();
  }

  // The quads of the next frame: their corners and colours, in order.
  std::vector<std::array<float, 4>> Drawn() {
    game.Step();
    list_.Fill();
    std::vector<std::array<float, 4>> drawn;
    for (const DrawList::Point& point : list_.Points()) {
      drawn.push_back(
          {point.position.x, point.position.y, static_cast<float>(point.color[0]), static_cast<float>(point.color[3])});
    }
    return drawn;
  }

  void Move(std::string_view name) {
    const auto object = canvas_->Find(name);
    object->SetPosition(object->Position() + Vec2(90, 20));
  }

  // The last list is the one that the same quads make when drawn afresh with `moving` where it was held, in the same
  // batches.
  void ExpectDrawnAfreshWith(const Ref<SceneObject>& moving, Vec2 held, const std::string& round) {
    const Vec2 moved = moving->Position();
    moving->SetPosition(held);
    DrawList fresh;
    fresh.Fill();
    moving->SetPosition(moved);
    EXPECT_TRUE(std::ranges::equal(list_.Points(), fresh.Points())) << round;
    const auto state = [](const DrawList::Batch& batch) {
      return std::tuple(batch.texture, batch.additive, batch.opaque, batch.clip, batch.first, batch.count);
    };
    EXPECT_TRUE(std::ranges::equal(list_.Batches(), fresh.Batches(), {}, state, state))
        << round << ": " << list_.Batches().size() << " batches, afresh " << fresh.Batches().size();
  }

  DrawList list_;
  Ref<SceneObject> canvas_;
};

TEST_F(VeilTest, WhatOnlyMovesUnderAShownVeilHoldsStillAndNothingElseDoes) {
  const auto still = Drawn();
  Move("Moving");
  EXPECT_EQ(Drawn(), still) << "moved under the veil";

  Move("Above");
  const auto aboveMoved = Drawn();
  EXPECT_NE(aboveMoved, still) << "moved over it";

  canvas_->Find<Text>("Count")->SetText("0");
  const auto counted = Drawn();
  EXPECT_NE(counted, aboveMoved) << "a new text under it";
  Move("Moving");
  EXPECT_EQ(Drawn(), counted) << "held again from the frame of the new text";

  canvas_->Find<Image>("Gauge")->fillAmount = 0.9f;
  const auto filled = Drawn();
  EXPECT_NE(filled, counted) << "a gauge under it filled";
  Move("Moving");
  EXPECT_EQ(Drawn(), filled) << "held again from the frame of the fuller gauge";

  canvas_->Find("Appearing")->SetActive(true);
  EXPECT_GT(Drawn().size(), counted.size()) << "something that appears under it";

  canvas_->Find("Veil")->SetActive(false);
  Move("Moving");
  const auto unveiled = Drawn();
  canvas_->Find("Veil")->SetActive(true);
  const auto veiled = Drawn();
  // Both end with the square above, and the second has the veil's quad before it.
  const auto below = [](const auto& drawn, std::size_t over) { return std::vector(drawn.begin(), drawn.end() - over); };
  EXPECT_EQ(below(veiled, 8), below(unveiled, 4)) << "the veil back again holds the picture as it is now";
}

TEST_F(VeilTest, WhatChangesItsLookUnderTheVeilIsTakenAloneAndTheRestStaysWhereItWasHeld) {
  // Beside the moving square, in one batch with it.
  Layouts::Define(R"(<canvas name='PairCanvas' depth='-1'>
      <image name='Left' color='#00f' size='30' at='-300 500'/>
      <image name='Right' color='#f0f' size='30' at='300 500'/></canvas>)");
  const auto pair = Instantiate("PairCanvas");
  Drawn();
  const Ref<SceneObject> moving = canvas_->Require("Moving");
  const Vec2 held = moving->Position();
  Damage damage;
  damage.Compare(list_, Screen::Size());
  // In points from the top left of the 720 x 1280 screen, a tile more on each side.
  const SDL_Rect countArea{300, 510, 120, 60}, rightArea{635, 115, 50, 50};
  struct Round {
    const char* count;
    Color right;
  };
  // Texts of other lengths than the last, which draw another number of quads.
  const std::array rounds{Round{"12", {1, 0, 1, 1}}, Round{"3", {0.5f, 0, 1, 1}}, Round{"4567", {0.5f, 0, 1, 1}}};
  Color right = pair->Find<Image>("Right")->GetColor();
  for (const Round& round : rounds) {
    Move("Moving");
    canvas_->Find<Text>("Count")->SetText(round.count);
    pair->Find<Image>("Right")->SetColor(round.right);
    Drawn();
    ExpectDrawnAfreshWith(moving, held, round.count);

    const bool recoloured = std::exchange(right, round.right) != round.right;
    const auto changed = damage.Compare(list_, Screen::Size());
    EXPECT_FALSE(changed.empty());
    for (const Damage::Area& area : changed) {
      const SDL_Rect rect{area.x, area.y, area.width, area.height};
      SDL_Rect inside{};
      const auto within = [&](const SDL_Rect& allowed) {
        return SDL_IntersectRect(&rect, &allowed, &inside) == SDL_TRUE && SDL_RectEquals(&inside, &rect) == SDL_TRUE;
      };
      EXPECT_TRUE(within(countArea) || (recoloured && within(rightArea)))
          << round.count << ": " << area.x << "," << area.y << " " << area.width << "x" << area.height;
    }
  }
}

TEST_F(VeilTest, ABurstThatStartsUnderTheVeilPlaysOutWhileSparklesThatLoopHoldStill) {
  Layouts::Define(R"(<canvas name='SparkCanvas' depth='-1'>
      <particles name='Sparkles' sprite='ui/sparkle' loop='true' rate='30' lifetime='.5' speed='40 80'/>
      <particles name='Burst' sprite='ui/sparkle' playOnAwake='false' burst='12' duration='.1' lifetime='.5'
                 speed='100 200'/></canvas>)");
  const auto sparks = Instantiate("SparkCanvas");
  game.Wait(0.3f);
  const auto still = Drawn();
  game.Wait(0.2f);
  EXPECT_EQ(Drawn(), still) << "sparkles that loop";

  sparks->Find<ParticleSystem>("Burst")->Play();
  const auto burst = Drawn();
  EXPECT_EQ(burst.size(), still.size() + 12 * 4) << "a burst shows at once";
  const auto flying = Drawn();
  EXPECT_EQ(flying.size(), burst.size());
  EXPECT_NE(flying, burst) << "and flies";
  game.Wait(0.6f);
  EXPECT_EQ(Drawn(), still) << "once it is over, the picture held before";
}

TEST_F(VeilTest, TheVeilsOwnPointsAreTheSameWhileItsGenerationIs) {
  Drawn();
  const auto generation = [this] { return list_.HeldStill().value().generation; };
  const std::uint64_t first = generation();
  Drawn();
  EXPECT_EQ(generation(), first);
  canvas_->Find<Image>("Veil")->SetColor({0.2f, 0.1f, 0.3f, 0.8f});
  Move("Moving");
  const auto recoloured = Drawn();
  EXPECT_NE(generation(), first) << "a veil of another colour";
  Move("Moving");
  EXPECT_EQ(Drawn(), recoloured) << "what lies below stays held";
}

TEST_F(VeilTest, BatchesRebuiltBelowTheVeilAroundARendererWithNothingToDrawAreThoseDrawnAfresh) {
  // The first renderers of all, in one batch while both are opaque, with a text of no letters between them.
  Layouts::Define(R"(<canvas name='EndsCanvas' depth='-1'>
      <image name='First' sprite='play/backdrop_1' size='30' at='-300 400'/>
      <text name='Nothing' text='' fontSize='30' size='100 40' at='0 400'/>
      <image name='Second' sprite='play/backdrop_1' size='30' at='300 400'/></canvas>)");
  const auto ends = Instantiate("EndsCanvas");
  Drawn();
  const Ref<SceneObject> moving = canvas_->Require("Moving");
  const Vec2 held = moving->Position();
  for (const float alpha : {0.5f, 1.0f, 0.7f}) {
    Move("Moving");
    for (const char* name : {"First", "Second"}) ends->Find<Image>(name)->SetColor({1, 1, 1, alpha});
    Drawn();
    ExpectDrawnAfreshWith(moving, held, std::to_string(alpha));
  }
}

TEST_F(VeilTest, AVeilShownAgainAfterThePicturesHeldUnderItWereFreedTakesAllAnew) {
  Layouts::Define(R"(<canvas name='OwnCanvas' depth='-1'>
      <image name='Own' sprite='play/backdrop_1' size='60' at='0 400'/></canvas>)");
  const auto own = Instantiate("OwnCanvas");
  Drawn();
  // Closed, and its scene left: the picture that the quads held under it drew from is gone.
  canvas_->Find("Veil")->SetActive(false);
  own->Find("Own")->SetActive(false);
  Drawn();
  Sprite::ReleaseUnused();
  canvas_->Find("Veil")->SetActive(true);
  const auto shown = Drawn();
  Move("Moving");
  EXPECT_EQ(Drawn(), shown);
}

TEST_F(VeilTest, NothingHoldsStillWhileSomethingThatMustMoveLiesUnderTheVeil) {
  Layouts::Define(R"(<canvas name='FlightCanvas' depth='-1' movesUnderVeil='true'>
      <image name='Flying' color='#fff' size='30'/></canvas>)");
  const auto flight = Instantiate("FlightCanvas");
  const auto before = Drawn();
  Move("Moving");
  EXPECT_NE(Drawn(), before) << "under the veil beside a flight";

  flight->SetActive(false);
  const auto landed = Drawn();
  Move("Moving");
  EXPECT_EQ(Drawn(), landed) << "once the flight is over";
}

TEST_F(VeilTest, AVeilThatIsStillFadingInHoldsNothing) {
  canvas_->Find("Veil")->SetOpacity(0.5f);
  const auto before = Drawn();
  Move("Moving");
  EXPECT_NE(Drawn(), before);
}

// In a window drawn by the named renderer, the frames that start their changed areas from the kept copy of the veil and
// all below it.
class VeiledWindowTest : public EngineTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    UseOffscreenWindow(GetParam());
    EngineTest::SetUp();
    Layouts::Define(R"(<canvas name='VeiledWindow'>
      <image name='Backdrop' sprite='play/backdrop_1' stretch='0'/>
      <image name='Under' color='#f00' size='60' at='0 300'/>
      <text name='Count' text='60' fontSize='40' size='200 60' at='0 -200'/>
      <image name='Veil' color='#22104dc0' stretch='0' stillBelow='true'/>
      <image name='Over' color='#0f0' size='40' at='-300 0'/>
      <image name='Sheet' color='#ffffff30' stretch='0'/></canvas>)");
    canvas_ = Instantiate("VeiledWindow");
    game.Step(2);
  }

  Ref<SceneObject> canvas_;
};

INSTANTIATE_TEST_SUITE_P(Renderers, VeiledWindowTest, testing::Values("software", "opengl"));

TEST_P(VeiledWindowTest, FramesDrawnOverTheVeilsCopyComeOutAsFramesDrawnWhole) {
  const Ref<SceneObject> under = canvas_->Require("Under"), over = canvas_->Require("Over");
  const Ref<SceneObject> sheet = canvas_->Require("Sheet");
  const auto move = [](const Ref<SceneObject>& object, Vec2 by) {
    object->SetPosition(object->Position() + by);
    if (object->Position().x > 300) object->SetPosition({-300, object->Position().y - 47.3f});
  };
  for (int round = 0; round < 3; ++round) {
    // A frame over the veil takes the kept picture again. Then a new colour under it is taken in at once, with where
    // it has moved to, and the copy kept before shows it no more; then what lies under it moves and holds still, and
    // the frames over it last long enough for a new copy to be kept and drawn from.
    for (int frame = 0; frame < 60; ++frame) {
      if (frame == 1) under->Get<Image>()->SetColor(round % 2 == 0 ? Color{1, 0.5f, 0, 1} : Color{0, 0.5f, 1, 1});
      move(frame > 0 && frame < 10 ? under : over, {7.3f, -3.1f});
      game.Step();
    }
    // The sheet lies over the veil and all of the screen.
    EXPECT_TRUE(ShowsAsDrawnWhole(sheet)) << "round " << round;
  }
}

TEST_P(VeiledWindowTest, ATextThatChangesUnderTheVeilMendsTheCopyThatTheNextFramesAreDrawnFrom) {
  const Ref<SceneObject> under = canvas_->Require("Under"), over = canvas_->Require("Over");
  const Ref<SceneObject> sheet = canvas_->Require("Sheet");
  // In the screen's own shape, and in a window wider than it, with margins beside the screen.
  for (const glm::ivec2& window : {glm::ivec2(0), glm::ivec2(640, 640)}) {
    if (window.x > 0) game.ResizeWindow(window);
    for (int frame = 0; frame < 40; ++frame) {
      over->SetPosition({-300 + frame * 3.7f, 0});
      game.Step();
    }
    ASSERT_TRUE(game.Presenting().LastDrawn().fromCopy) << "a copy kept, " << window.x;
    for (const char* count : {"59", "58", "7", "100"}) {
      // The square over the veil hides the text while it changes; after a frame drawn whole that changed much, one
      // that changes little has the last picture kept again.
      over->SetPosition({-10, -200});
      game.Step();
      under->SetPosition(under->Position() + Vec2(11.3f, -4.7f));
      canvas_->Find<Text>("Count")->SetText(count);
      game.Step();
      EXPECT_TRUE(game.Presenting().LastDrawn().mended && !game.Presenting().LastDrawn().whole)
          << count << ", " << window.x;
      // Then it moves off, and the text where it was comes from the mended copy.
      over->SetPosition({-10, -140});
      game.Step();
      EXPECT_TRUE(game.Presenting().LastDrawn().fromCopy) << count << ", " << window.x;
      EXPECT_TRUE(ShowsAsDrawnWhole(sheet)) << count << ", " << window.x;
    }
  }
}

TEST_P(VeiledWindowTest, ATextThatChangesUnderTheVeilWhileMuchMovesOverItMendsTheCopyOnlyWhereItIs) {
  const Ref<SceneObject> over = canvas_->Require("Over"), sheet = canvas_->Require("Sheet");
  const Ref<Text> count = canvas_->Find<Text>("Count");
  // A row of squares over the veil that change every frame, as a turning light does, far from the text under it.
  Layouts::Define(R"(<canvas name='VeiledLights' depth='1'><repeat var='x' each='-240 -120 0 120 240'>
      <image color='#ff08' size='80' at='{x} 250'/></repeat></canvas>)");
  const Ref<SceneObject> lights = Instantiate("VeiledLights");
  const auto turn = [&](int frame) {
    over->SetPosition({-300 + (frame % 160) * 3.7f, 0});
    for (const Ref<SceneObject>& light : lights->Children()) light->SetRotation(static_cast<float>(frame) * 0.7f);
  };
  for (const glm::ivec2& window : {glm::ivec2(0), glm::ivec2(640, 640)}) {
    if (window.x > 0) game.ResizeWindow(window);
    int frame = 0;
    for (; frame < 40; ++frame) {
      turn(frame);
      game.Step();
    }
    ASSERT_TRUE(game.Presenting().LastDrawn().fromCopy) << "a copy kept, " << window.x;
    for (const char* number : {"59", "58", "7", "100"}) {
      // After a frame drawn whole that changed much, one that changes little has the last picture kept again.
      turn(++frame);
      game.Step();
      turn(++frame);
      count->SetText(number);
      game.Step();
      const Presenter::Drawn& drawn = game.Presenting().LastDrawn();
      ASSERT_TRUE(drawn.mended && !drawn.whole) << number << ", " << window.x;
      // The text's own area draws what lies under the veil again; the lights' start from the copy.
      EXPECT_GE(drawn.areasMended, 1u) << number << ", " << window.x;
      EXPECT_LT(drawn.areasMended, drawn.areas) << number << ", " << window.x;
      // Then the square over the veil crosses the text, whose area comes from the mended copy.
      for (const Vec2& at : {Vec2(0, -200), Vec2(0, -100)}) {
        turn(++frame);
        over->SetPosition(at);
        game.Step();
        EXPECT_TRUE(game.Presenting().LastDrawn().fromCopy) << number << ", " << window.x;
      }
      EXPECT_TRUE(ShowsAsDrawnWhole(sheet)) << number << ", " << window.x;
    }
  }
}

TEST_P(VeiledWindowTest, AChangeUnderTheVeilWithinOneTileMendsTheCopyThereAtTheScreensEdgesToo) {
  const Ref<SceneObject> under = canvas_->Require("Under"), over = canvas_->Require("Over");
  const Ref<SceneObject> sheet = canvas_->Require("Sheet");
  const auto moveOver = [&](int frame) { over->SetPosition({-300 + (frame % 160) * 3.7f, 0}); };
  // So small that it touches one tile alone, with the pixel of slack on each side: the changed area is that tile.
  under->SetSize({6, 6});
  constexpr int kTile = Damage::kTile;
  const glm::ivec2 grid = glm::ivec2(Screen::Size()) / kTile;
  const glm::ivec2 tiles[] = {{0, 0}, {grid.x - 1, 20}, {30, grid.y - 1}, grid - 1, {20, 30}};
  for (const glm::ivec2& window : {glm::ivec2(0), glm::ivec2(640, 640)}) {
    if (window.x > 0) game.ResizeWindow(window);
    int frame = 0, round = 0;
    for (const glm::ivec2& tile : tiles) {
      const auto colour = [&] { return round++ % 2 == 0 ? Color{1, 0.5f, 0, 1} : Color{0, 0.5f, 1, 1}; };
      // A new colour has the square taken where it now is, in the middle of that tile; then it holds still long
      // enough for the copy to be kept.
      SetScreenPosition(under, {tile.x * kTile + kTile / 2.0f, Screen::Size().y - (tile.y * kTile + kTile / 2.0f)});
      under->Get<Image>()->SetColor(colour());
      for (const int last = frame + 40; frame < last; ++frame) {
        moveOver(frame);
        game.Step();
      }
      ASSERT_TRUE(game.Presenting().LastDrawn().fromCopy) << tile.x << " " << tile.y << ", " << window.x;
      moveOver(frame++);
      under->Get<Image>()->SetColor(colour());
      game.Step();
      const Presenter::Drawn& drawn = game.Presenting().LastDrawn();
      ASSERT_TRUE(drawn.mended && !drawn.whole) << tile.x << " " << tile.y << ", " << window.x;
      // The square's tile alone draws what lies under the veil again; the moving square's area starts from the copy.
      EXPECT_EQ(drawn.areasMended, 1u) << tile.x << " " << tile.y << ", " << window.x;
      EXPECT_TRUE(ShowsAsDrawnWhole(sheet)) << tile.x << " " << tile.y << ", " << window.x;
    }
  }
}

// Through OpenGL, whose pages of small pictures grow as more are put on them; with tiles of each size from 4 to 12
// points, which at half size are a fractional number of pixels for every odd one.
class VeiledPageTest : public EngineTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    UseOffscreenWindow("opengl");
    game.options.settings["screen.tile"] = std::to_string(GetParam());
    EngineTest::SetUp();
  }
};

INSTANTIATE_TEST_SUITE_P(Tiles, VeiledPageTest, testing::Range(4, 13));

TEST_P(VeiledPageTest, APageThatGrowsInTheFrameThatTakesTheHeldPictureKeepsThePicturesBelowInPlace) {
  Layouts::Define(R"(<canvas name='PageCanvas'>
      <image name='First' sprite='ui/fizz' at='-200 300'/>
      <image name='Second' sprite='ui/round_pink' at='100 -200' active='false'/>
      <image name='Veil' color='#22104d80' stretch='0' stillBelow='true'/></canvas>)");
  const Ref<SceneObject> canvas = Instantiate("PageCanvas");
  game.Step(2);
  const Texture* page = Sprite::Find("ui/fizz")->Region().texture;
  ASSERT_NE(page->Native(), nullptr) << "drawn through the device";
  // The first picture's part of the window, 300 points left of the centre and 300 above, half size.
  const auto firstPart = [](const Bitmap& picture) {
    std::vector<Bitmap::Pixel> part;
    for (int row = 120; row < 180; ++row) {
      for (int column = 60; column < 120; ++column) part.push_back(picture.At(column, row));
    }
    return part;
  };
  const auto first = firstPart(game.Picture());
  const Vec2 scale = page->UvScale();
  // It appears under the veil, which has all below taken anew in the frame in which the page grows for it.
  canvas->Require("Second")->SetActive(true);
  game.Step();
  ASSERT_NE(page->UvScale(), scale) << "the page grew";
  game.Step(2);
  EXPECT_TRUE(firstPart(game.Picture()) == first) << "the first picture, pixel for pixel, held";
}

}  // namespace
}  // namespace Fizzgrove
