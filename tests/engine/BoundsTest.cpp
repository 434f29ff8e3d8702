// The checks of numbers that come from outside, and the sums that must not wrap.

#include <climits>

#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

using testing::ElementsAre;
using OutsideNumbers = GameTest;

// Each pair is added and subtracted, so one row can overflow in one direction and fit in the
// other.
TEST(SaturatingArithmetic, HoldsAtTheEndsInsteadOfWrapping) {
  struct Case {
    int a, b, sum, difference;
  };
  // 2147483000 + 1000 is 353 past INT_MAX and is held there, while the difference fits. INT_MIN as
  // the second operand matters because it has no negation in int: 0 - INT_MIN is one past INT_MAX
  // and is held, but -1 - INT_MIN is exactly INT_MAX.
  for (const Case& c : {Case{2'147'483'000, 1'000, INT_MAX, 2'147'482'000}, Case{-5, 7, 2, -12},
                        Case{INT_MIN, -1, INT_MIN, INT_MIN + 1}, Case{INT_MAX, INT_MIN, -1, INT_MAX},
                        Case{0, INT_MIN, INT_MIN, INT_MAX}, Case{-1, INT_MIN, INT_MIN, INT_MAX}}) {
    SCOPED_TRACE(fmt::format("{} and {}", c.a, c.b));
    EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum);
    EXPECT_EQ(SaturatingSubtract(c.a, c.b), c.difference);
  }
  EXPECT_EQ(SaturatingAdd<std::int64_t>(INT64_MAX - 1, 5), INT64_MAX);
}

TEST_F(OutsideNumbers, AValueOutOfRangeBecomesTheNearestSoundOneWithOneWarning) {
  EXPECT_EQ(Bounded("option table", "MAX_LEVEL", 120, {0, 100'000}), 120);
  EXPECT_EQ(Bounded("option table", "MAX_LEVEL", 0, {0, 100'000}), 0);
  EXPECT_TRUE(LogLines().empty());

  EXPECT_EQ(Bounded("option table", "MAX_LEVEL", INT_MAX, {0, 100'000}), 100'000);
  // The same number under the same names adds no second line to the log below.
  EXPECT_EQ(Bounded("option table", "MAX_LEVEL", INT_MAX, {0, 100'000}), 100'000);
  EXPECT_EQ(Bounded("option table", "MAX_LEVEL", -3, {0, 100'000}), 0);
  // The number is the same as before, but another source and name get a warning of their own.
  EXPECT_EQ(Bounded("coin table", "coin", -3, {0, 100'000}), 0);
  // NaN compares false with both ends, so comparisons alone would let it through; it has to become
  // the low end.
  EXPECT_EQ(Bounded("settings", "volume", std::nanf(""), {0.0f, 1.0f}), 0.0f);
  EXPECT_EQ(Bounded("settings", "volume", 7.5f, {0.0f, 1.0f}), 1.0f);
  EXPECT_THAT(LogLines(), ElementsAre("option table: MAX_LEVEL 2147483647 is out of range; 100000 is used",
                                      "option table: MAX_LEVEL -3 is out of range; 0 is used",
                                      "coin table: coin -3 is out of range; 0 is used",
                                      "settings: volume nan is out of range; 0 is used",
                                      "settings: volume 7.5 is out of range; 1 is used"))
      << "A value warns once in a run, however often it is read";
  // The values -1 to -1000 all differ, so none is dropped as a repeat; the log stops at 200
  // warnings and one closing line.
  for (int value = 0; value < 1000; ++value) Bounded("map", "count", -value - 1, {0, 1});
  EXPECT_EQ(LogLines().size(), 201u);
  EXPECT_EQ(LogLines().back(), "Further numbers out of range are not logged");
}

TEST_F(OutsideNumbers, SettingsAreHeldToWhatTheirUsersCanTake) {
  Settings::Set("screen.dpi", "100000");
  Settings::Set("screen.notch", "-40");
  EXPECT_EQ(Screen::Dpi(), 960) << "or every banner would cover the screen";
  // A negative notch counts as 0, so the safe area keeps the full height.
  EXPECT_EQ(Screen::SafeArea().height, static_cast<float>(Screen::Height()));
  EXPECT_THAT(LogLines(), ElementsAre("settings: screen.dpi 100000 is out of range; 960 is used",
                                      "settings: screen.notch -40 is out of range; 0 is used"));
  // A sound value set after a bad one takes effect unchanged.
  Settings::Set("screen.dpi", "240");
  EXPECT_EQ(Screen::Dpi(), 240);
}

TEST_F(OutsideNumbers, AnIdOutOfRangeBecomesItsDefault) {
  EXPECT_EQ(BoundedOr("notice", "item_idx", 7, {1, 43}, 0), 7);
  // The default is used, not the nearest end, 43, and may itself lie outside the range.
  EXPECT_EQ(BoundedOr("notice", "item_idx", 44, {1, 43}, 0), 0);
  // The low 32 bits of 2^40 are all zero, so narrowing to int before the check would give a
  // valid-looking 0 without a warning.
  EXPECT_EQ(BoundedInt("restore file", "count", std::int64_t{1} << 40, {0, 1000}), 1000);
  EXPECT_THAT(LogLines(), ElementsAre("notice: item_idx 44 is out of range; 0 is used",
                                      "restore file: count 1099511627776 is out of range; 1000 is used"));
}

}  // namespace
}  // namespace Fizzgrove
