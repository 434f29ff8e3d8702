// Which areas of the screen a frame redraws: those that it changes, and nothing that it leaves alone.

#include "engine/draw/Damage.h"

#include <random>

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

// A picture that is clear but for one texel, painted in after the rest on a cell's edge or the picture's, drawn large
// at many sizes, turns and mirrorings, some of it a few points thin: every point of the screen where the device's
// filter reaches that texel lies in a changed area, beyond the edge too, where the device repeats the edge's texels.
TEST_F(DamageTest, AMostlyClearPictureCountsWhereverTheFilterReachesWhatShows) {
  std::mt19937 random(7);
  const auto share = [&] { return static_cast<float>(random()) / 4294967296.0f; };
  Layouts::Define("<canvas name='TexelCanvas'><object name='Picture'/></canvas>");
  const auto picture = Instantiate("TexelCanvas")->Find("Picture");
  const Ref<Swatch> swatch = picture->Add<Swatch>();
  for (int round = 0; round < 150; ++round) {
    const int side = std::array{17, 32, 64}[round % 3];
    const auto place = [&] { return random() % 4 == 0 ? side - 1 : std::array{0, 3, 4, 7, 8, 12}[random() % 6]; };
    const glm::ivec2 texel(place(), place());
    Texture texture{Bitmap(side, side)};
    const Bitmap::Pixel shown{255, 255, 255, 255};
    texture.Upload(texel.x, texel.y, 1, 1, &shown);
    swatch->texture = &texture;
    picture->SetSize({100 + 600 * share(), round % 7 == 0 ? 0.5f + 3 * share() : 100 + 600 * share()});
    picture->SetRotation(round % 5 == 0 ? 90.0f * static_cast<float>(random() % 4) : 360 * share());
    picture->SetLocalScale({share() < 0.3f ? -1 : 1, share() < 0.3f ? -1 : 1});
    picture->SetPosition({-200 + 400 * share(), -300 + 600 * share()});
    picture->SetActive(false);
    Changed();
    picture->SetActive(true);
    const auto changed = Changed();

    DrawList list;
    list.Fill();
    const auto batch = std::ranges::find(list.Batches(), &texture, &DrawList::Batch::texture);
    ASSERT_NE(batch, list.Batches().end());
    const auto corners = list.Points().subspan(batch->first, 4);
    const Vec2 origin = corners[0].position, side1 = corners[1].position - origin, side3 = corners[3].position - origin;
    const Vec2 uv = corners[0].uv, uv1 = corners[1].uv - uv, uv3 = corners[3].uv - uv;
    // A point's shares of the two sides, from its offset from the first corner and the two sides.
    const auto shares = [](Vec2 offset, Vec2 one, Vec2 other) {
      return Vec2(offset.x * other.y - offset.y * other.x, one.x * offset.y - one.y * offset.x) /
             (one.x * other.y - one.y * other.x);
    };
    // Where the filter may blend the texel in: within one texel and a half of its centre.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec2& corner : {Vec2(-0.5f), Vec2(1.5f), Vec2(-0.5f, 1.5f), Vec2(1.5f, -0.5f)}) {
      const Vec2 along = shares((Vec2(texel) + corner) / static_cast<float>(side) - uv, uv1, uv3);
      low = glm::min(low, origin + along.x * side1 + along.y * side3);
      high = glm::max(high, origin + along.x * side1 + along.y * side3);
    }
    low = glm::max(low, Vec2(0));
    high = glm::min(high, Vec2(Screen::Size()) - 0.01f);
    int missed = 0;
    for (float y = low.y; y <= high.y; y += 0.125f) {
      for (float x = low.x; x <= high.x; x += 0.125f) {
        const Vec2 along = shares(Vec2(x, y) - origin, side1, side3);
        if (glm::any(glm::lessThan(along, Vec2(0))) || glm::any(glm::greaterThan(along, Vec2(1)))) continue;
        const Vec2 sample = (uv + along.x * uv1 + along.y * uv3) * static_cast<float>(side) - 0.5f;
        const glm::ivec2 below(glm::floor(sample));
        const auto reaches = [&](int axis) {
          return std::clamp(below[axis], 0, side - 1) == texel[axis] ||
                 std::clamp(below[axis] + 1, 0, side - 1) == texel[axis];
        };
        if (reaches(0) && reaches(1) && !Inside(changed, glm::ivec2(x, y))) ++missed;
      }
    }
    EXPECT_EQ(missed, 0) << "round " << round << ": the texel " << texel.x << ", " << texel.y << " of " << side
                         << " on a side";
  }
  swatch->texture = &texture_;
}

TEST_F(DamageTest, AListOfAnotherGenerationOrANewScreenSizeRedrawsEverything) {
  const std::vector<Area> whole{{0, 0, Screen::Width(), Screen::Height()}};
  DrawList list;
  list.Fill();
  const auto compare = [&](std::uint64_t generation) {
    const auto areas = damage_.Compare(list, Screen::Size(), generation);
    return std::vector<Area>(areas.begin(), areas.end());
  };
  compare(2);
  EXPECT_THAT(compare(2), testing::IsEmpty());
  EXPECT_EQ(compare(3), whole) << "the window forgot what it held";
  EXPECT_THAT(compare(3), testing::IsEmpty());

  const auto areas = damage_.Compare(list, {Screen::Width(), Screen::Height() + 60}, 3);
  EXPECT_EQ(std::vector(areas.begin(), areas.end()),
            (std::vector<Area>{{0, 0, Screen::Width(), Screen::Height() + 60}}));
}

}  // namespace
}  // namespace Fizzgrove
