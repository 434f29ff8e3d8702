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

}  // namespace
}  // namespace Fizzgrove
