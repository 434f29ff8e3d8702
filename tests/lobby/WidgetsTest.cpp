/*
 * Builds small canvases from markup and checks what the lobby widgets do to them: a recycling
 * scroll list, punch tweens, a text gradient and components that move or hide objects. Build
 * registers the markup as the layout Sample and returns an instance of it. RecyclingListTest gives
 * its list a Provider to ask for items; its tests scroll, let a frame pass and then read the start
 * index, names and positions.
 */
#include "frame/BurstGameSettings.h"
#include "lobby/widgets/DynamicScrollRect.h"
#include "lobby/widgets/Gradient.h"
#include "lobby/widgets/TweenPunch.h"
#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

using WidgetsTest = EngineTest;

Ref<SceneObject> Build(const std::string& content) {
  Layouts::Define("<layouts><canvas name='Sample'>" + content + "</canvas></layouts>");
  return Instantiate("Sample");
}

// Names each item after the entry that it shows.
struct Provider : Object, IEventDynamicScrollRect {
  Ref<SceneObject> GetReplaceObject(Ref<SceneObject> item, int index) override {
    // Refused calls count as well, so a test can see how often the list tries.
    ++requests;
    if (refuses) return {};
    item->name = std::to_string(index);
    return item;
  }

  bool refuses = false;
  int requests = 0;
};

class RecyclingListTest : public EngineTest {
 protected:
  void MakeList(int poolSize, int perLine) {
    list = Build(
               "<scroll name='List' behaviour='DynamicScrollRectVertical' size='300 250' movement='Clamped'>"
               "<object name='Content' anchor='top' pivot='top'/></scroll>")
               ->Require<DynamicScrollRect>("List");
    std::vector<Ref<SceneObject>> pool;
    for (int entry = 0; entry < poolSize; ++entry)
      pool.push_back(SceneObject::Create(std::to_string(entry), list->content));
    list->Init(&provider, pool, 99, {.itemSize = 100, .eachLineCount = perLine, .itemAnotherSize = 80});
  }

  void ScrollTo(float position) {
    // 0 is the end of the list and 1 its start; the step gives the list a frame in which to move
    // its items.
    list->SetVerticalNormalizedPosition(position);
    game.Step();
  }

  Provider provider;
  Ref<DynamicScrollRect> list;
};

TEST_F(RecyclingListTest, MovesItsLinesToTheEndAndBack) {
  MakeList(15, 3);
  ScrollTo(0);
  EXPECT_EQ(list->listStartIndex, 84);
  EXPECT_EQ(list->content->Require("98")->LocalPosition(), Vec2(160, -3200));
  ScrollTo(1);
  EXPECT_EQ(list->GetFirstListItem()->name, "0");
  EXPECT_EQ(list->content->Require("4")->LocalPosition(), Vec2(80, -100));
  EXPECT_EQ(list->content->ChildCount(), 15);
}

TEST_F(RecyclingListTest, AsksAProviderThatRefusesOnlyOnceAFrame) {
  MakeList(5, 1);
  provider.refuses = true;
  ScrollTo(0);
  EXPECT_EQ(provider.requests, 1);
  provider.refuses = false;
  game.Step();
  // 99 - 5 = 94: the refused move is made up for in the next frame, without another scroll.
  EXPECT_EQ(list->listStartIndex, 94);
}

TEST_F(WidgetsTest, PunchSwingsTowardsItsVectorAndComesToRest) {
  const auto target = Build("<object name='Target' at='10 20'/>")->Require("Target");
  TweenPunchPosition::Begin(target, 1, {-30, 0});
  game.Step(4);
  EXPECT_LT(target->LocalPosition().x, -5);
  EXPECT_EQ(target->LocalPosition().y, 20);
  game.Wait(1.1f);
  EXPECT_EQ(target->LocalPosition(), Vec2(10, 20));
  // A punch of no duration is over at once: it comes back disabled and leaves the scale at 1.
  EXPECT_FALSE(TweenPunchScale::Begin(target, 0, Vec2(2))->Enabled());
  EXPECT_EQ(target->LocalScale(), Vec2(1));
}

TEST_F(WidgetsTest, GradientOffsetDrawsOneEndTowardsTheOther) {
  const auto gradient =
      Build("<text name='Label' behaviour='GradientText' color='#ffffff80'/>")->Require<Gradient>("Label");
  // At 0.5 the ends stay white and black. 0 draws the top to the middle, 128, and 1 draws the
  // bottom there. Alpha 128 is the 80 hex of the label's own colour.
  for (const auto& [offset, top, bottom] : {std::tuple{0.5f, 255, 0}, {0.0f, 128, 0}, {1.0f, 255, 128}}) {
    std::array<Quad, 1> quads{};
    gradient->Offset = offset;
    gradient->ModifyMesh(quads);
    EXPECT_EQ(quads[0].corners[1].color, Color::Bytes(top, top, top, 128)) << offset;
    EXPECT_EQ(quads[0].corners[2].color, Color::Bytes(bottom, bottom, bottom, 128)) << offset;
  }
}

TEST_F(WidgetsTest, NotchAndTitleGatesChangeOnlyWhatTheyName) {
  Settings::Set("screen.notch", "40");
  // The id from BurstGameSettings fills the braces of the first burstType. Ours is hidden and
  // moved because its list has that id; Theirs stays because its list lacks it.
  const auto root = Build(fmt::format(R"(
      <object name='Bar' at='5 0' behaviour='SupportNotchScreenAnchoredPosition' yPosition='-40'/>
      <object behaviour='UIHider UIRepositioner' burstType='other {}' hideTargetObj='Ours' diff='3 4'><image name='Ours'/></object>
      <object behaviour='UIHider' burstType='other' hideTargetObj='Theirs'><image name='Theirs'/></object>)",
                                      BurstGameSettings::QVCrossPromotionAppID()));
  game.Step();
  EXPECT_EQ(root->Require("Bar")->AnchoredPosition(), Vec2(5, -40));
  EXPECT_EQ(root->Require("Ours")->AnchoredPosition(), Vec2(3, 4));
  EXPECT_FALSE(root->Require<Image>("Ours")->Enabled());
  EXPECT_TRUE(root->Require<Image>("Theirs")->Enabled());
}

}  // namespace

}  // namespace Fizzgrove
