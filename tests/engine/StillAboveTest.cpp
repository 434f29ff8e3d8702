// What a popup draws over a held veil and keeps as it is, copied with the veil: how far that part reaches, and that the
// frames drawn over the copy come out as frames drawn whole.

#include "engine/draw/Presenter.h"
#include "engine/draw/StillAbove.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

// A popup over a veil: a still window, a label and a badge, a light that turns over them, and a spark that flies
// over the badge beyond the light.
constexpr const char* kPopup = R"(<canvas name='StillAboveCanvas'>
    <image name='Backdrop' sprite='play/backdrop_1' stretch='0'/>
    <image name='Under' color='#f00' size='60' at='0 300'/>
    <image name='Veil' color='#22104dc0' stretch='0' stillBelow='true'/>
    <image name='Window' color='#fff4d8' size='560 700'/>
    <text name='Label' text='5' fontSize='40' size='200 60' at='0 -250'/>
    <image name='Badge' color='#ff60c080' size='240 100' at='0 -190'/>
    <image name='Light' sprite='ui/rays' color='#ffd75e' size='400' at='0 60'/>
    <image name='Spark' color='#fff' size='20' at='-150 -200'/>
    <image name='Sheet' color='#ffffff30' stretch='0'/></canvas>)";

class StillAboveTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Layouts::Define(kPopup);
    canvas_ = Instantiate("StillAboveCanvas");
    light_ = canvas_->Require("Light");
  }

  // Turns the light and looks at the next frame: how many quads after the veil the still part takes, and whether its
  // end moved.
  std::pair<std::size_t, bool> Still() {
    light_->SetRotation(light_->Rotation() + 0.4f);
    game.Step();
    list_.Fill();
    damage_.Compare(list_, Screen::Size());
    const auto& held = list_.HeldStill();
    const bool heldBefore = std::exchange(heldBefore_, held.has_value());
    if (!held) return {0, false};
    const StillAbove::Part part = above_.Look(*held, heldBefore, held->generation, damage_);
    return {(part.end - held->end) / 4, part.moved};
  }
  std::size_t StillQuads() { return Still().first; }

  Ref<SceneObject> canvas_, light_;
  DrawList list_;
  Damage damage_;
  StillAbove above_;
  bool heldBefore_ = false;
};

TEST_F(StillAboveTest, ThePartReachesUpToWhatChangedAndStaysBeforeWhatChangedOnce) {
  for (int frame = 0; frame < StillAbove::kRestingFrames; ++frame) StillQuads();
  // The window, the label's letters and the badge, up to the light.
  const std::size_t upToLight = StillQuads();
  EXPECT_GT(upToLight, 1U);

  canvas_->Require<Text>("Label")->SetText("4");
  EXPECT_EQ(Still(), std::pair(std::size_t{1}, true)) << "the window alone, once the label has changed";
  canvas_->Require<Text>("Label")->SetText("3");
  for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(StillQuads(), 1U) << "frame " << frame << " after another change";

  canvas_->Require<Image>("Under")->SetColor(Color::Hex(0x00ff00));
  EXPECT_EQ(Still(), std::pair(std::size_t{1}, false)) << "a new picture under the veil moves nothing over it";

  canvas_->Require("Veil")->SetActive(false);
  Still();
  canvas_->Require("Veil")->SetActive(true);
  for (int frame = 0; frame < StillAbove::kRestingFrames; ++frame) StillQuads();
  EXPECT_EQ(StillQuads(), upToLight) << "held anew, as far as the light again";
}

// As a popup that is still opening when its dim is fully shown: the window moves in the first frames of the veil.
TEST_F(StillAboveTest, AWindowThatComesToRestAfterTheVeilWasHeldJoinsThePartAndLeavesItWhenItMovesAgain) {
  const Ref<SceneObject> window = canvas_->Require("Window");
  const auto slide = [&window] { window->SetPosition(window->Position() + Vec2(0, 3)); };
  for (int frame = 0; frame < 6; ++frame) {
    slide();
    EXPECT_EQ(StillQuads(), 0U) << "frame " << frame << ", the window moving";
  }
  std::vector<std::size_t> resting;
  for (int frame = 0; frame < StillAbove::kRestingFrames + 2; ++frame) resting.push_back(StillQuads());
  EXPECT_EQ(resting[StillAbove::kRestingFrames - 2], 0U) << "not yet at rest";
  EXPECT_GT(resting.back(), 1U) << "at rest: the window, the label and the badge";

  slide();
  EXPECT_EQ(Still(), std::pair(std::size_t{0}, true)) << "moved after it had come to rest";
  for (int frame = 0; frame < StillAbove::kRestingFrames * 3; ++frame)
    EXPECT_EQ(StillQuads(), 0U) << "frame " << frame << " at rest again";
}

// As a second popup that opens over the first: the dim moves up over the first popup's window, which now lies under it,
// and holds anew all below it; what lies over it now joins the part once it rests, whatever had changed over the veil
// where it lay before.
TEST_F(StillAboveTest, AVeilHeldAnewOverWhatLayAboveItTakesWhatRestsOverItNow) {
  for (int frame = 0; frame <= StillAbove::kRestingFrames; ++frame) StillQuads();
  const std::size_t upToLight = StillQuads();
  ASSERT_GT(upToLight, 1U);
  // The label changes after it had come to rest, and ends the part before it.
  canvas_->Require<Text>("Label")->SetText("4");
  ASSERT_EQ(StillQuads(), 1U);

  const Ref<SceneObject> veil = canvas_->Require("Veil");
  veil->SetSiblingIndex(canvas_->Require("Window")->SiblingIndex());
  EXPECT_EQ(Still(), std::pair(std::size_t{0}, true)) << "held anew: the window is under the veil now";
  for (int frame = 0; frame < StillAbove::kRestingFrames; ++frame) StillQuads();
  EXPECT_EQ(StillQuads(), upToLight - 1) << "the label's letters and the badge, up to the light";
}

// In a window, the frames that start the areas that the light changes from the copy of the veil with the popup's
// window, while the label changes now and then; and after something under the veil changed.
class StillAboveWindowTest : public EngineTest {
 protected:
  void SetUp() override {
    UseOffscreenWindow("software");
    EngineTest::SetUp();
    Layouts::Define(kPopup);
    canvas_ = Instantiate("StillAboveCanvas");
    game.Step(2);
  }

  Ref<SceneObject> canvas_;
};

TEST_F(StillAboveWindowTest, FramesDrawnOverTheCopyOfWhatStaysStillComeOutAsFramesDrawnWhole) {
  const Ref<SceneObject> light = canvas_->Require("Light"), sheet = canvas_->Require("Sheet");
  for (int round = 0; round < 4; ++round) {
    for (int frame = 0; frame < 70; ++frame) {
      if (frame == 50) canvas_->Require<Text>("Label")->SetText(std::to_string(round));
      if (round == 2 && frame == 5) canvas_->Require<Image>("Under")->SetColor(Color::Hex(0x0080ff));
      light->SetRotation(light->Rotation() - 0.37f);
      const auto spark = canvas_->Require("Spark");
      spark->SetPosition(spark->Position() + Vec2(frame % 2 == 0 ? 4.3f : -2.1f, 0));
      game.Step();
    }
    // The first change of the label ends the copied part before it, and a new copy is due only some frames later.
    if (round > 0) {
      EXPECT_TRUE(game.Presenting().LastDrawn().fromCopy) << "round " << round;
    }
    // The sheet lies over everything.
    EXPECT_TRUE(ShowsAsDrawnWhole(sheet)) << "round " << round;
  }
}

// A window that slides in over the first frames of the veil, as a popup opens, and comes to rest while the light turns;
// the picture under the veil changes about the frame in which the window joins the copied part, where a copy that
// shows the veil alone must not be mended as one that shows the window too, and later a spark flies over the window
// where the light does not reach.
TEST_F(StillAboveWindowTest, AWindowThatComesToRestOverTheVeilIsCopiedAndTheFramesComeOutAsFramesDrawnWhole) {
  const Ref<SceneObject> light = canvas_->Require("Light"), sheet = canvas_->Require("Sheet"),
                         window = canvas_->Require("Window"), spark = canvas_->Require("Spark");
  // About the frame in which the window has rested long enough to join the part.
  constexpr int kSlides = 40, kJoins = kSlides + StillAbove::kRestingFrames;
  for (int round = 0; round < 2; ++round) {
    canvas_->Require("Veil")->SetActive(false);
    game.Step();
    canvas_->Require("Veil")->SetActive(true);
    for (int frame = 0; frame < kJoins + 40; ++frame) {
      if (frame < kSlides) window->SetPosition(Vec2(0, static_cast<float>(kSlides - frame) * 2));
      if (std::abs(frame - kJoins) <= 3)
        canvas_->Require<Image>("Under")->SetColor(Color::Hex(0x0080ff + static_cast<std::uint32_t>(frame) * 0x100));
      // Later, the spark flies over a part of the window away from the light.
      if (frame > kJoins + 5) spark->SetPosition(spark->Position() + Vec2(frame % 2 == 0 ? 4.3f : -2.1f, -1));
      light->SetRotation(light->Rotation() - 0.37f);
      game.Step();
    }
    EXPECT_TRUE(game.Presenting().LastDrawn().fromCopy) << "round " << round;
    EXPECT_TRUE(ShowsAsDrawnWhole(sheet)) << "round " << round;
  }
}

// The veil moves up over the window, as under a second popup, once the window had been copied with it: the label and
// the badge come to rest over the veil held anew and are copied with it, and the window now under the veil stays in
// view.
TEST_F(StillAboveWindowTest, AVeilThatMovesUpOverTheCopiedWindowIsCopiedAgainAndTheFramesComeOutAsFramesDrawnWhole) {
  const Ref<SceneObject> light = canvas_->Require("Light"), sheet = canvas_->Require("Sheet");
  const auto turn = [this, &light](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      light->SetRotation(light->Rotation() - 0.37f);
      game.Step();
    }
  };
  turn(60);
  ASSERT_TRUE(game.Presenting().LastDrawn().fromCopy);
  canvas_->Require("Veil")->SetSiblingIndex(canvas_->Require("Window")->SiblingIndex());
  turn(StillAbove::kRestingFrames + 40);
  EXPECT_TRUE(game.Presenting().LastDrawn().fromCopy);
  EXPECT_TRUE(ShowsAsDrawnWhole(sheet));
}

}  // namespace
}  // namespace Fizzgrove
