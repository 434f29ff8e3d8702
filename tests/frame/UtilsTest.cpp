/*
 * Checks the helpers of Utils, the weighted draw of ProportionValue and the packing of folders,
 * mostly by holding inputs against expected results. The packing tests go through real files in
 * temporary folders. Only the last test needs frames to pass, so it alone uses the engine's
 * fixture.
 */
#include "frame/Utils.h"

#include "frame/util/ProportionValue.h"
#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Pair;

TEST(Utils, SidesAndFigureSizes) {
  using enum Side;
  std::vector<Side> mirrors;
  for (const Side side : Utils::allSides) mirrors.push_back(Utils::MirrorSide(side));
  EXPECT_THAT(mirrors, ElementsAre(Bottom, Top, Left, Right, BottomRight, BottomLeft, TopLeft, TopRight));
  EXPECT_EQ(Utils::SideHorizontal(Top), Null);
  EXPECT_EQ(Utils::SideVertical(BottomLeft), Bottom);

  EXPECT_EQ(Utils::GetRescueGingerManSize(2, 4), RescueGingerManSize::Size2x4);
  EXPECT_EQ(Utils::GetRescueGingerManSize(3, 3), RescueGingerManSize::Null);
  EXPECT_EQ(Utils::GetRescueGingerManSizeWidth(static_cast<RescueGingerManSize>(-1)), 0);
}

TEST(Utils, NumbersAndTimesAsText) {
  // Both sides of the limit of the integer path, which must agree with the general one.
  const std::map<double, std::string> amounts{{0, "0"},
                                              {999, "999"},
                                              {999.6, "1,000"},
                                              {-123456, "-123,456"},
                                              {1200000, "1,200,000"},
                                              {-0.4, "0"},
                                              {999999999999999872.0, "999,999,999,999,999,872"},
                                              {1e18, "1,000,000,000,000,000,000"},
                                              {-3e19, "-30,000,000,000,000,000,000"}};
  // Rounding comes before grouping, so 999.6 gains a comma and -0.4 loses its sign.
  // 999999999999999872 is the largest double below 1e18, and -3e19 is beyond a 64-bit integer.
  for (const auto& [number, text] : amounts) EXPECT_EQ(Utils::GetCurrencyNumberString(number), text);
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit. For -61 both the minutes and the seconds
  // carry the sign.
  for (const auto& [seconds, text] : std::map<int, std::string>{
           {59, "00:59"}, {3599, "59:59"}, {3600, "01:00:00"}, {90061, "1d:01:01:01"}, {-61, "-01:-01"}}) {
    EXPECT_EQ(Utils::GetTimeFormat(seconds), text);
  }
  EXPECT_EQ(Utils::ConvertToTimestamp(Utils::UnixTimeStampToDateTime(61.9)), 61);
  EXPECT_TRUE(Utils::IsEqualOrHighlIOSVersion("10.3", "iOS 10.3.1"));
  // As plain text "9.3" would sort after "10.3", so this holds only if the versions are compared
  // as numbers.
  EXPECT_FALSE(Utils::IsEqualOrHighlIOSVersion("10.3", "iPhone OS 9.3"));
}

TEST(Utils, AFormHasNoNullsAndIsNeverEmpty) {
  // ElementsAre also checks the order: b stays before a, as in the JSON.
  EXPECT_THAT(Utils::JsonToWWWForm(R"({"b":"x","n":null,"a":2})"), ElementsAre(Pair("b", "x"), Pair("a", "2")));
  EXPECT_THAT(Utils::JsonToWWWForm("{}"), ElementsAre(Pair("this post is null", "0")));
}

TEST(ProportionValue, FollowsTheProportionsAndFailsWhenTheyFallShort) {
  using Chance = ProportionValue<int>;
  const std::vector chances{Chance::Create(0.25, 1), Chance::Create(0, 1000), Chance::Create(0.75, 0)};
  int sum = 0;
  for (int draw = 0; draw < 2000; ++draw) sum += Chance::ChooseByRandom(chances);
  // The expected sum is 2000 * 0.25 = 500 with a standard deviation of about 19, so chance alone
  // hardly ever leaves the band. A single draw of the entry with proportion 0 would add 1000 and
  // break it.
  EXPECT_NEAR(sum, 500, 100);
  EXPECT_THROW(Chance::ChooseByRandom(std::vector{Chance::Create(0, 1)}), std::logic_error);
}

TEST(PackedDirectory, ComesBackAsItWas) {
  const TempFolder from, to;
  Files::Write(from.Path() / "deep/레벨.txt", "a\0b"s);
  Files::Write(from.Path() / "other.png", "not packed");
  Utils::CompressDirectory(from.Path(), from.Path() / "pack");
  Utils::DecompressToDirectory(from.Path() / "pack", to.Path());
  EXPECT_EQ(Files::Read(to.Path() / "deep/레벨.txt"), "a\0b"s);
  EXPECT_FALSE(Files::Read(to.Path() / "other.png"));
}

TEST(PackedDirectory, RefusesHostileAndBrokenRecords) {
  const TempFolder folder;
  // Builds the path part of a record: a four-byte length, lowest byte first, then two bytes for
  // each letter. "a" becomes 1 0 0 0 'a' 0. Only the lowest length byte is filled, so paths must
  // stay under 256 letters.
  const auto named = [](std::string_view path) {
    std::string record = static_cast<char>(path.size()) + "\0\0\0"s;
    for (const char letter : path) record += {letter, '\0'};
    return record;
  };
  const std::string oneByte = "\1\0\0\0x"s, minusOne = "\xff\xff\xff\xff";
  for (const std::string& record :
       {named("../out") + oneByte, named("a/../../out") + oneByte, named((folder.Path() / "out").string()) + oneByte,
        named("") + oneByte, minusOne + oneByte, named("a") + minusOne + "x", named("a") + "\2\0\0\0x"s, named("a")}) {
    std::string_view records = record;
    EXPECT_THROW(Utils::DecompressFile(folder.Path() / "inner", records), std::runtime_error);
  }
  // The target is "inner", so both climbing paths would end at "out" in this folder, as would the
  // absolute one. Being empty also shows that no record left anything in "inner".
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

using UtilsTest = EngineTest;

TEST_F(UtilsTest, WaitForStartsCountingAnewAtABreak) {
  bool holds = true;
  const RoutineHandle wait = StartRoutine(SceneObject::Create(), Utils::WaitFor([&] { return holds; }, 0.5f));
  game.Wait(0.4f);
  holds = false;
  // The routine needs a frame in which it sees false. After it, 0.4 s is too short for 0.5 s, and
  // 0.2 s more is enough.
  game.Step();
  holds = true;
  game.Wait(0.4f);
  EXPECT_TRUE(wait.IsRunning());
  game.Wait(0.2f);
  EXPECT_FALSE(wait.IsRunning());
}

}  // namespace

}  // namespace Fizzgrove
