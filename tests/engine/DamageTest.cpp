// Which areas of the screen a frame redraws: those that it changes, and nothing that it leaves alone.

#include "engine/draw/Damage.h"
#include "engine/draw/Texture.h"
#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

using Area = Damage::Area;

// A square of a texture that the test holds, so that it can change the pixels and nothing else.
class Swatch : public Renderer {
 public:
  Texture* texture = nullptr;
  void Draw(DrawList& list) override { list.Add(Quad::Of(object()->LocalRect(), {texture, {0, 0, 1, 1}}, GetColor())); }
};

bool Inside(std::span<const Area> areas, glm::ivec2 point) {
  return std::ranges::any_of(areas, [&](const Area& area) {
    return point.x >= area.x && point.x < area.x + area.width && point.y >= area.y && point.y < area.y + area.height;
  });
}

// Every pixel of the rectangle, given from the top left, lies in some area.
bool Covers(std::span<const Area> areas, Area rect) {
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    for (int x = rect.x; x < rect.x + rect.width; ++x) {
      if (!Inside(areas, {x, y})) return false;
    }
  }
  return true;
}

bool Touches(std::span<const Area> areas, Area rect) {
  return std::ranges::any_of(areas, [&](const Area& area) {
    return area.x < rect.x + rect.width && rect.x < area.x + area.width && area.y < rect.y + rect.height &&
           rect.y < area.y + area.height;
  });
}

class DamageTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Squares of 40 at (160, 340) and (560, 940) from the top left, and one that overlaps the first.
    Layouts::Define(R"(<canvas name='DamageCanvas'>
      <image name='A' color='#f00' size='40' at='-200 300'/><image name='B' color='#00f' size='40' at='200 -300'/>
      <object name='C' size='40' at='-190 300'/></canvas>)");
    canvas_ = Instantiate("DamageCanvas");
    swatch_ = canvas_->Find("C")->Add<Swatch>();
    swatch_->texture = &texture_;
    Changed();
  }

  // The areas that the frame since the last call changed.
  std::vector<Area> Changed() {
    game.Step();
    DrawList list;
    list.Fill();
    const auto areas = damage_.Compare(list, Screen::Size());
    return {areas.begin(), areas.end()};
  }

  static constexpr Area kA{140, 320, 40, 40}, kB{540, 920, 40, 40};
  Damage damage_;
  Texture texture_{Bitmap(2, 2, {255, 255, 255, 255})};
  Ref<SceneObject> canvas_;
  Ref<Swatch> swatch_;
};

TEST_F(DamageTest, AFrameRedrawsWhereSomethingMovedOrChangedColourAndNowhereElse) {
  EXPECT_THAT(Changed(), testing::IsEmpty()) << "a frame like the last one";

  const auto a = canvas_->Find("A");
  a->SetPosition(a->Position() + Vec2(90, 0));
  auto changed = Changed();
  EXPECT_TRUE(Covers(changed, kA)) << "where it was";
  EXPECT_TRUE(Covers(changed, {230, 320, 40, 40})) << "where it is";
  EXPECT_FALSE(Touches(changed, kB));
  EXPECT_FALSE(Touches(changed, {400, 320, 40, 40})) << "well beyond it, on the same row";

  canvas_->Find<Image>("B")->SetColor(Color::Hex(0x00ff00));
  changed = Changed();
  EXPECT_TRUE(Covers(changed, kB));
  EXPECT_FALSE(Touches(changed, {230, 320, 40, 40}));
}

TEST_F(DamageTest, TheSameQuadsInAnotherOrderOrOverNewPixelsAreChangesToo) {
  const std::vector<std::pair<std::string, std::function<void()>>> cases{
      {"drawn in the other order", [&] { canvas_->Find("C")->SetSortingOrder(-1); }},
      {"the texture uploaded again",
       [&] {
         const Bitmap::Pixel red{255, 0, 0, 255};
         texture_.Upload(0, 0, 1, 1, &red);
       }},
      {"hidden", [&] { canvas_->Find("A")->SetActive(false); }},
      {"shown again", [&] { canvas_->Find("A")->SetActive(true); }},
  };
  for (const auto& [change, make] : cases) {
    make();
    const auto changed = Changed();
    EXPECT_TRUE(Covers(changed, {150, 320, 30, 40})) << change << ": where the two overlap";
    EXPECT_FALSE(Touches(changed, kB)) << change;
  }
}

TEST_F(DamageTest, ChangesSpreadOverTheScreenAreGatheredWithoutRedrawingMostOfIt) {
  // Six columns and six rows of small squares, from near the top left to near the bottom right.
  Layouts::Define(R"(<canvas name='DotsCanvas'><repeat var='y' count='6' from='-500' step='200'>
      <repeat var='x' count='6' from='-300' step='120'><image name='Dot' color='#f00' size='10' at='{x} {y}'/>
      </repeat></repeat></canvas>)");
  const auto dots = Instantiate("DotsCanvas");
  Changed();
  for (const auto& dot : dots->GetAllInChildren<Image>()) dot->SetColor(Color::Hex(0x00ff00));
  const auto changed = Changed();

  EXPECT_LE(changed.size(), Damage::kMostAreas);
  long long redrawn = 0;
  for (const Area& area : changed) redrawn += static_cast<long long>(area.width) * area.height;
  EXPECT_LT(redrawn, static_cast<long long>(Screen::Width()) * Screen::Height() / 2);
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 6; ++column) {
      const Area dot{Screen::Width() / 2 - 305 + column * 120, Screen::Height() / 2 - 505 + row * 200, 10, 10};
      EXPECT_TRUE(Covers(changed, dot)) << "the square in column " << column << ", row " << row << " from the top";
    }
  }
}

// A large picture that is clear but for a square in its middle, turning about its centre in the middle of the screen:
// only the tiles where it shows change, not the square around it that its corners sweep, until its clear parts are
// painted over.
TEST_F(DamageTest, ATurningPictureChangesOnlyTheTilesWhereItIsNotClear) {
  Bitmap mostlyClear(30, 30);
  for (int y = 12; y < 18; ++y) {
    for (int x = 12; x < 18; ++x) mostlyClear.At(x, y) = {255, 255, 255, 255};
  }
  Texture texture(mostlyClear);
  Layouts::Define("<canvas name='LightCanvas'><object name='Light' size='300'/></canvas>");
  const auto light = Instantiate("LightCanvas")->Find("Light");
  light->Add<Swatch>()->texture = &texture;
  Changed();
  const glm::ivec2 centre(Screen::Size() / 2.0f);
  // Well inside the square of 300 around the centre at any turn, and a hundred points beyond what shows.
  const Area corner{centre.x + 110, centre.y + 110, 20, 20};
  const Area middle{centre.x - 20, centre.y - 20, 40, 40};
  for (const float degrees : {3.0f, 17.0f, 45.0f, 46.5f, 90.0f}) {
    light->SetRotation(degrees);
    const auto changed = Changed();
    EXPECT_TRUE(Covers(changed, middle)) << "turned to " << degrees << " degrees";
    EXPECT_FALSE(Touches(changed, corner)) << "turned to " << degrees << " degrees";
  }

  const std::vector<Bitmap::Pixel> painted(30 * 30, Bitmap::Pixel{255, 255, 255, 255});
  texture.Upload(0, 0, 30, 30, painted.data());
  Changed();
  light->SetRotation(30);
  EXPECT_TRUE(Covers(Changed(), corner)) << "painted all over";
}

TEST_F(DamageTest, AForgottenPictureOrANewScreenSizeRedrawsEverything) {
  const std::vector<Area> whole{{0, 0, Screen::Width(), Screen::Height()}};
  damage_.Forget();
  EXPECT_EQ(Changed(), whole);
  EXPECT_THAT(Changed(), testing::IsEmpty());

  DrawList list;
  list.Fill();
  const auto areas = damage_.Compare(list, {Screen::Width(), Screen::Height() + 60});
  EXPECT_EQ(std::vector(areas.begin(), areas.end()),
            (std::vector<Area>{{0, 0, Screen::Width(), Screen::Height() + 60}}));
}

}  // namespace
}  // namespace Fizzgrove
