// Pictures in a window drawn through OpenGL hold no more of the device's memory than they need, and come out the same:
// a page of small pictures holds only as many pixels as its pictures reach and grows as more are put on it, and a large
// picture shown once gives its pixels back when it is hidden.

#include <cstdlib>

#include "engine/draw/Texture.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

using Pixel = Bitmap::Pixel;

class PictureMemoryTest : public EngineTest {
 protected:
  void SetUp() override {
    UseOffscreenWindow("opengl");
    EngineTest::SetUp();
  }

  static std::vector<Pixel> Part(const Bitmap& picture, int x, int y, int width, int height) {
    std::vector<Pixel> part;
    for (int row = y; row < y + height; ++row) {
      for (int column = x; column < x + width; ++column) part.push_back(picture.At(column, row));
    }
    return part;
  }
};

TEST_F(PictureMemoryTest, APageGrowsAndKeepsThePicturesAlreadyOnIt) {
  Layouts::Define(R"(<canvas name='PageCanvas'>
      <image name='First' sprite='ui/fizz' at='-200 300'/>
      <image name='Second' sprite='ui/round_pink' at='100 -200' active='false'/>
      <image name='Third' sprite='ui/sparkle' at='200 300' active='false'/></canvas>)");
  const Ref<SceneObject> canvas = Instantiate("PageCanvas");
  game.Step(2);
  const Sprite& first = *Sprite::Find("ui/fizz");
  const Texture* page = first.Region().texture;
  ASSERT_NE(page->Native(), nullptr) << "drawn through the device";
  const Vec2 smallScale = page->UvScale();
  const Bitmap before = game.Picture();
  // The first picture's part of the window, 300 points left of the centre and 300 above, half size.
  const auto firstPart = Part(before, 60, 120, 60, 60);

  for (const char* more : {"Second", "Third"}) {
    canvas->Require(more)->SetActive(true);
    game.Step(2);
  }
  ASSERT_EQ(Sprite::Find("ui/round_pink")->Region().texture, page) << "on the same page";
  EXPECT_GT(smallScale.x * smallScale.y, page->UvScale().x * page->UvScale().y) << "the page grew";
  const Bitmap after = game.Picture();
  EXPECT_TRUE(Part(after, 60, 120, 60, 60) == firstPart) << "the first picture, pixel for pixel";
  EXPECT_FALSE(Part(after, 180, 380, 60, 60) == Part(before, 180, 380, 60, 60)) << "the second is drawn";
}

TEST_F(PictureMemoryTest, APictureShownOnceGivesItsPixelsBackWhenHiddenAndLoadsAgainWhenShown) {
  Layouts::Define(R"(<canvas name='OnceCanvas'>
      <image name='Once' sprite='ui/splash' stretch='0' once='true'/>
      <image name='Kept' sprite='ui/rays' at='0 -300'/></canvas>)");
  const Ref<SceneObject> canvas = Instantiate("OnceCanvas");
  game.Step(2);
  const Bitmap shown = game.Picture();
  const Sprite &once = *Sprite::Find("ui/splash"), &kept = *Sprite::Find("ui/rays");
  const std::uint64_t onceVersion = once.Region().texture->Version(), keptVersion = kept.Region().texture->Version();

  for (const char* name : {"Once", "Kept"}) canvas->Require(name)->SetActive(false);
  game.Step();
  EXPECT_EQ(kept.Region().texture->Version(), keptVersion) << "a picture not marked once stays loaded";
  for (const char* name : {"Once", "Kept"}) canvas->Require(name)->SetActive(true);
  game.Step(2);
  EXPECT_NE(once.Region().texture->Version(), onceVersion) << "loaded anew";
  EXPECT_TRUE(game.Picture().pixels == shown.pixels) << "and drawn as before";
}

TEST_F(PictureMemoryTest, PicturesFirstDrawnTogetherComeOutRightInTheirFirstFrame) {
  Layouts::Define(R"(<canvas name='TogetherCanvas'>
      <image name='First' sprite='ui/fizz' at='-200 300'/>
      <image name='Second' sprite='ui/round_pink' at='100 -200'/>
      <image name='Third' sprite='ui/sparkle' at='200 300'/></canvas>)");
  Instantiate("TogetherCanvas");
  // The first frame loads all three, and the page grows while it is drawn.
  const Bitmap first = game.Picture();
  const Bitmap again = game.Picture();
  EXPECT_TRUE(first.pixels == again.pixels) << "the first frame as the next";
}

}  // namespace
}  // namespace Fizzgrove
