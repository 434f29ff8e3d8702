/*
 * Checks how remaining time is worded, how single timers run, and how the collect event opens and
 * closes in a cycle. The tests move the clock instead of waiting, and GetSpendTime gives the
 * seconds left, which turn negative once the end has passed.
 */
#include "data/PlayerDataManager.h"
#include "data/ZNTimer.h"
#include "net/ServerDataTable.h"
#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

using namespace std::chrono_literals;

class TimerTest : public GameTest {
 protected:
  void SetUp() override { game.Step(2); }
  static ZNTimer& Timer() { return ZNTimer::Instance(); }
};

TEST(TimeText, HasALongAndAShortForm) {
  // The long form shows hours only from one hour up, while the short one drops units that are zero
  // and, from a day on, everything below days. 90061 is one day, one hour, one minute and one
  // second.
  const std::tuple<int, const char*, const char*> cases[] = {{-5, "00:00", ""},
                                                             {59, "00:59", "59s"},
                                                             {3600, "01:00:00", "1h"},
                                                             {3725, "01:02:05", "1h2m5s"},
                                                             {86399, "23:59:59", "23h59m59s"},
                                                             {86400, "1D:00:00", "1d"},
                                                             {90061, "1D:01:01:01", "1d"}};
  for (const auto& [seconds, countdown, brief] : cases) {
    EXPECT_EQ(ZNTimer::GetReplaceTime3(seconds), countdown);
    EXPECT_EQ(ZNTimer::GetReplaceTime4(seconds), brief);
  }
}

TEST_F(TimerTest, ARunningTimerIsExtendedAndAnOldOneRestarted) {
  EXPECT_EQ(Timer().GetSpendTime(1), 0);
  Timer().SaveSecondTime(1, 14400);
  Timer().SaveSecondTime(1, 14400);
  EXPECT_NEAR(Timer().GetSpendTime(1), 28800, 1);
  // The flag reads a separate timer, which the two saves have not touched.
  EXPECT_EQ(Timer().GetSpendTime(1, true), 0);
  Clock::Advance(9h);
  EXPECT_LT(Timer().GetSpendTime(1), 0);
  // Nine hours overshoot the eight by one, yet the timer gets its full day: it restarts from now,
  // not from the old end.
  Timer().SaveDayTime(1, 1);
  EXPECT_NEAR(Timer().GetSpendTime(1), 86400, 1);
}

TEST_F(TimerTest, AnUnreadableEndRunsOutAfterADay) {
  Prefs::Plain().SetString("Ad2", "soon");
  EXPECT_NEAR(Timer().GetSpendTime(2), 86400, 1);
  // The substitute end is fixed at the first reading. Were it set anew each time, a full day would
  // still be left here.
  Clock::Advance(25h);
  EXPECT_LT(Timer().GetSpendTime(2), 0);
}

TEST_F(TimerTest, TheCollectWindowRecursAndEachNewOneStartsAfresh) {
  auto& player = PlayerDataManager::Instance();
  Prefs::Plain().Delete("CollectStartDate");
  Prefs::Plain().Delete("CollectEventCnt");
  // Seven days open and three closed make a cycle of ten: open from 30 April to 6 May, closed from
  // the 7th to the 9th, open again on the 10th.
  ServerDataTable::Instance().LoadTableSpecOption({{"BLOCK_COLLECT_ONOFF", "1"},
                                                   {"BLOCK_COLLECT_STARTTIME", "2021.04.30"},
                                                   {"BLOCK_COLLECT_DATE", "7"},
                                                   {"BLOCK_COLLECT_NEXT_DATE", "3"}});
  // Asking also moves the clock and may roll the event on, so the order of these calls matters.
  const auto isOpenOn = [](int day) {
    Clock::Set(Clock::ToUtc({2021, 5, day}));
    return Timer().CheckBlockCollect();
  };
  EXPECT_TRUE(isOpenOn(3));
  player.SaveCollectCnt(12);
  const int cycle = player.GetCollectOrder();

  player.adtest_type = "a";
  // Players of group "a" see no event even on an open day, and their checks don't advance it.
  EXPECT_FALSE(isOpenOn(3) || isOpenOn(8));
  EXPECT_EQ(Timer().GetEventTime(), 1);
  player.adtest_type = "b";

  EXPECT_FALSE(isOpenOn(8));
  EXPECT_EQ(Timer().GetSpendNextBlockTime(), 2 * 86400);
  // The reset happens as soon as the window is found closed, two days before the next one opens.
  EXPECT_EQ(player.GetCollectCnt(), 0);
  EXPECT_NE(player.GetCollectOrder(), cycle);
  EXPECT_TRUE(isOpenOn(10));
  EXPECT_EQ(Timer().GetEventTime(), 2);
}

}  // namespace
}  // namespace Fizzgrove
