/*
 * Checks when seasonal events are on and what the lobby offers meanwhile. The tests set the clock
 * to moments on either side of a border, then ask a table, a stored state or the calendar, or look
 * for the event's icon and popup. EnterLobby comes first in each test, as it starts the game and
 * fixes the time zone to UTC, on which the dates rely.
 */
#include "events/EventsTest.h"
#include "events/controllers/EventAlertPopupController.h"
#include "events/controllers/EventTimeOnController.h"
#include "events/season/ServerDataPartyTime.h"
#include "events/state/UserLocalHalloweenTime.h"
#include "events/state/UserLocalPartyTime.h"
#include "events/wheels/SeasonSpinEventData.h"

namespace Fizzgrove {
namespace {

using enum EventConstants::eEventKey;
using SeasonTest = EventsTest;

// Only the dates and the open flag matter to the tests; "y" opens the row and "n" shuts it.
PacketDataSpecEvent Row(int startMonth, int startDay, int endMonth, int endDay, std::string open = "y") {
  return {{9, "", 0, startMonth, startDay, endMonth, endDay, std::move(open), "", ""}};
}

TEST_F(SeasonTest, AWindowRunsFromItsStartDayUntilItsEndDayBegins) {
  EnterLobby(kPlainDay, 5);
  const struct {
    const char* what;
    PacketDataSpecEvent row;
    DateTime now;
    bool on;
  } cases[] = {
      {"the eve", Row(10, 20, 11, 1), {2026, 10, 19, 23, 59, 59}, false},
      {"the first second", Row(10, 20, 11, 1), {2026, 10, 20, 0, 0, 1}, true},
      {"the last instant", Row(10, 20, 11, 1), {2026, 11, 1}, true},
      {"the end day", Row(10, 20, 11, 1), {2026, 11, 1, 0, 0, 1}, false},
      {"a shut row", Row(10, 20, 11, 1, "n"), {2026, 10, 25}, false},
      {"across New Year", Row(12, 20, 1, 5), {2026, 12, 25}, false},
      {"a day that the year lacks", Row(2, 29, 3, 20), {2026, 3, 10}, false},
  };
  // The end is the first instant of the end day, still inside, and one second later the event is
  // off. A window from 20 December to 5 January ends before it starts within one year, so it is
  // never on. 29 February does not exist in 2026, which shuts that row as well.
  for (const auto& each : cases) {
    // A row names no year, so the clock has to be set before the table is loaded.
    Clock::Set(each.now);
    CommonServerDataTable table;
    table.LoadTableSpecSeasonEvent({each.row});  // The first row is Halloween's, whatever its id.
    EXPECT_EQ(table.GetDataKey(HALLOWEEN)->IsEventTime(), each.on) << each.what;
    // The table holds a single row, so an event without one must answer that it is off.
    EXPECT_FALSE(table.GetDataKey(SAINTPATRICK)->IsEventTime()) << each.what;
  }
}

TEST_F(SeasonTest, PartyTimeFollowsItsCycleAboveItsStartLevel) {
  EnterLobby(kPlainDay, 101);
  Clock::Set({2020, 8, 1, 5, 30});
  ServerDataPartyTime party;
  // The unreadable date falls back to the default start. With an hour on and an hour of rest the
  // event runs from 4 to 5 and from 6 to 7, so 5:30 is in a rest and 6:20 is not.
  party.Parse({{"PARTY_TIME_ONOFF", "1"}, {"PARTY_TIME_PROGRESS_STARTDATETIME", "no date"}});
  EXPECT_EQ(party.StartTime, DateTime(2020, 8, 1, 4));
  EXPECT_EQ(party.EndTime, DateTime(2020, 8, 1, 5));
  EXPECT_FALSE(party.IsEventTime());
  Clock::Set({2020, 8, 1, 6, 20});
  EXPECT_TRUE(party.IsEventTime());
  // The start level itself is not enough: at 101 the event was on, at 100 it is off at the same
  // time.
  Player().CurrentLevelNo = 100;
  EXPECT_FALSE(party.IsEventTime());

  // 7:30 lies in the hourly cycle's next rest, from 7 to 8. Being on here shows that a rest of 0
  // leaves no pause.
  Clock::Set({2020, 8, 1, 7, 30});
  party.Parse({{"PARTY_TIME_START_LEVEL", "soon"}, {"PARTY_TIME_PROGRESS_COOL_TIME", "0"}});
  EXPECT_TRUE(party.IsUnLimit());
  EXPECT_TRUE(party.IsEventTime());
  // A rest below none is the usual hour, and not the endless event of a rest of 0.
  party.Parse({{"PARTY_TIME_PROGRESS_COOL_TIME", "-1"}});
  EXPECT_FALSE(party.IsUnLimit());
  EXPECT_FALSE(party.IsEventTime());
}

TEST_F(SeasonTest, AnEventsIconCountsDownAndGoesWhenTheEventEnds) {
  // Two and a half hours before the event ends at midnight; the label drops the half hour.
  EnterLobby({2026, 11, 1, 21, 30}, 5);
  EXPECT_TRUE(game.Sees("00d 02h"));
  EXPECT_FALSE(game.Sees("IconSaintPatrick"));
  game.Press("IconHalloween");
  EXPECT_EQ(TopPopup(), PopupType::PopupSlotGame);
  game.Back();

  Clock::Set({2026, 11, 2, 0, 0, 1});
  game.Wait(0.5f);
  EXPECT_FALSE(game.Sees("IconHalloween"));
}

TEST_F(SeasonTest, SlotMachinesOfferThemselvesFromLevelFiveWhileTheFreeSpinWaits) {
  EnterLobby({2026, 10, 25, 12}, 4);
  // A new controller for each call carries nothing over, and closing the popups keeps one answer
  // from passing for the next.
  const auto alertOpens = [this] {
    EventAlertPopupController().Refresh();
    const bool opened = TopPopup() == PopupType::PopupSlotGame;
    Popups().CloseAllPopup();
    return opened;
  };
  EXPECT_FALSE(game.Sees("IconHalloween"));
  EXPECT_FALSE(alertOpens());
  Player().CurrentLevelNo = 5;
  EXPECT_TRUE(alertOpens());
  // Marks the free spin as used, after which the level alone no longer opens the popup.
  SeasonEvents::StateOf<UserLocalSlotTime>(HALLOWEEN)->UpdateFreeSpin(false);
  EXPECT_FALSE(alertOpens());
}

TEST_F(SeasonTest, AStoredFreeSpinFlagHoldsOnlyForItsOwnDay) {
  EnterLobby(kPlainDay, 1);
  Clock::Set({2026, 4, 5, 0, 10});
  const std::pair<const char*, bool> cases[] = {
      {"2026-04-05 00:05:00_0_1", false}, {"2026-04-04 23:50:00_0_0", true},
      {"2026-03-05 09:00:00_0_0", true},  {"someday_0_0", true},
      {"2026-04-05 00:05:00", true},
  };
  // With the clock at 00:10, a record from 00:05 counts as today's and the spin is gone. One from
  // 23:50 is only twenty minutes old but belongs to yesterday, so the spin is free. The same day
  // number in March does not count as today, and a record that is unreadable or cut short leaves
  // the spin free.
  for (const auto& [stored, isFree] : cases) {
    Prefs::Plain().SetString("halloweenTime", stored);
    // A new state for each case, so that nothing is left from the record before.
    UserLocalHalloweenTime state;
    state.Load();
    EXPECT_EQ(state.IsFreeSpin, isFree) << stored;
  }
}

TEST_F(SeasonTest, TheWheelsCalendarIsInLocalTime) {
  EnterLobby(kPlainDay, 1);
  const Inject<SeasonSpinEventData> calendar;
  const std::pair<DateTime, SeasonSpinEvent> cases[] = {
      {{2026, 2, 11, 23}, SeasonSpinEvent::None},     {{2026, 2, 21, 23}, SeasonSpinEvent::Valentine},
      {{2026, 11, 27}, SeasonSpinEvent::BlackFriday}, {{2026, 12, 5}, SeasonSpinEvent::None},
      {{2026, 12, 6, 1}, SeasonSpinEvent::Christmas}, {{2026, 12, 31, 1}, SeasonSpinEvent::None},
  };
  for (const auto& [now, season] : cases) {
    Clock::Set(now);
    EXPECT_EQ(calendar->GetCurrentEvent(), season) << now.Format();
  }
  // Moved only after the cases above, which are written for UTC. Christmas ends as 31 December
  // begins in UTC, which is 09:00 on a clock nine hours ahead.
  Clock::FixTimeZone(TimeSpan::FromHours(9));
  EXPECT_EQ(calendar->GetPeriodEndDateTime(SeasonSpinEvent::Christmas), DateTime(2026, 12, 31, 9));
}

}  // namespace

}  // namespace Fizzgrove
