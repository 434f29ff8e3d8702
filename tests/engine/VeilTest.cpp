// What a veil over the screen holds still under it: what moves, and nothing that a player must see change.

#include "engine/draw/DrawList.h"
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

// In a window, the frames that start their changed areas from the kept copy of the veil and all below it.
class VeiledWindowTest : public EngineTest {
 protected:
  void SetUp() override {
    UseOffscreenWindow("software");
    EngineTest::SetUp();
    Layouts::Define(R"(<canvas name='VeiledWindow'>
      <image name='Backdrop' sprite='play/backdrop_1' stretch='0'/>
      <image name='Under' color='#f00' size='60' at='0 300'/>
      <image name='Veil' color='#22104dc0' stretch='0' stillBelow='true'/>
      <image name='Over' color='#0f0' size='40' at='-300 0'/>
      <image name='Sheet' color='#ffffff30' stretch='0'/></canvas>)");
    canvas_ = Instantiate("VeiledWindow");
    game.Step(2);
  }

  Ref<SceneObject> canvas_;
};

TEST_F(VeiledWindowTest, FramesDrawnOverTheVeilsCopyComeOutAsFramesDrawnWhole) {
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
    const Bitmap partly = game.Picture();
    // The sheet lies over the veil and all of the screen.
    const Bitmap whole = PictureDrawnWhole(sheet);
    ASSERT_FALSE(partly.pixels.empty());
    EXPECT_TRUE(partly.pixels == whole.pixels) << "round " << round;
  }
}

}  // namespace
}  // namespace Fizzgrove
