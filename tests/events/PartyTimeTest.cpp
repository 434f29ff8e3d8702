/*
 * Checks the streak of the party event: wins raise it, a loss clears it, and ads can restore it or
 * grant a first point. Wins are really played by the bot, while a loss is only announced as an
 * event, followed by a reload of the lobby where the offers appear. The clock is moved by hand to
 * cross pauses and midnights.
 */
#include "events/EventsTest.h"
#include "events/party/IPartyTimeManager.h"
#include "frame/GameEvents.h"
#include "frame/IGameEventManager.h"
#include "play/GameMain.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {
namespace {

// The default cycle runs for 36 hours and pauses for 12. One begins at midnight on 7 May.
const DateTime kPartyDay{2026, 5, 7, 6};

class PartyTimeTest : public EventsTest {
 protected:
  // No level is played: the event alone tells its listeners of the loss, and the reload then shows
  // what they made of it.
  void LoseAndReturn() {
    Inject<IGameEventManager>()->Fire(LevelFailEvent{1});
    ReloadLobby();
    game.Wait(1);
  }

  Inject<IPartyTimeManager> party;
};

TEST_F(PartyTimeTest, WinsBuildAStreakThatSurvivesARestart) {
  RunGame([this] {
    // Launch stops short of the lobby, so the info popup can be awaited on the way there.
    Launch(kPartyDay, 11);
    AwaitPopup(PopupType::PopupEventPartyTimeInfo);
    ReachLobby(game);
    EXPECT_EQ(party->GetLevelStartMoveDecreaseCount(), 1);
    // The streak stands at 1 from the start. Wins take it to 2 and 3, and the third win leaves it
    // at the top.
    for (const int streak : {2, 3, 3}) {
      WinLevel(1);
      AwaitPopup(PopupType::PopupGameClearNew);
      game.Until("PartyTimeGauge");
      EXPECT_EQ(party->GetCurrentGoalCount(), streak);
    }
  });
  RunGame([this] {
    EnterLobby(kPartyDay.AddHours(1));
    EXPECT_EQ(party->GetCurrentGoalCount(), 3);
  });
}

// The gauge rises through the lower half of the sheet, so its info button would catch presses meant for what lies
// there.
TEST_F(PartyTimeTest, TheGaugeOnALevelPopupTakesNoPressWhileItSlidesIn) {
  EnterLobby(kPartyDay, 11);
  WinLevel(1);
  UntilTop(PopupType::PopupGameClearNew);
  const Ref<SceneObject> panel = PopupManager::Instance().CurrentPopup->Find("PartyTimeGauge")->Find("Panel");
  int tapsOnTheWay = 0;
  for (int frame = 0; frame < 60; ++frame) {
    // Below zero the panel has not yet reached its place.
    if (panel->LocalPosition().y < 0 && game.Sees("Info")) {
      game.Tap("Info");
      ++tapsOnTheWay;
    }
    game.Step();
    ASSERT_NE(TopPopup(), PopupType::PopupEventPartyTimeInfo);
  }
  // Without this the test would also pass if the button had never been in sight during the slide.
  EXPECT_GT(tapsOnTheWay, 3);
  game.Tap("Info");
  UntilTop(PopupType::PopupEventPartyTimeInfo);
}

TEST_F(PartyTimeTest, ItPausesAndComesBackWithinOneRun) {
  EnterLobby(kPartyDay, 11);
  // The cycle from midnight on 7 May runs 36 hours, to noon on the 8th, and resumes at midnight on
  // the 9th. Both times here lie a minute past a border.
  Clock::Set({2026, 5, 8, 12, 1});
  game.Wait(0.5f);
  EXPECT_FALSE(party->IsEventOn());
  EXPECT_EQ(party->GetLevelStartMoveDecreaseCount(), 0);
  LoseAndReturn();
  // A loss during the pause leaves the streak alone.
  EXPECT_EQ(party->GetCurrentGoalCount(), 1);

  Clock::Set({2026, 5, 9, 0, 1});
  ReloadLobby();
  game.Wait(1);
  EXPECT_TRUE(party->IsEventOn());
}

TEST_F(PartyTimeTest, AnAdBringsBackALostStreakFiveTimesADay) {
  EnterLobby(kPartyDay, 11);
  party->SetCurrentGoalCount(2);
  for (int left = 5; left > 0; --left) {
    LoseAndReturn();
    EXPECT_EQ(party->GetCurrentGoalCount(), 0);
    EXPECT_EQ(TextOf("AdsLeft"), fmt::format("{}/5", left));
    game.Press("KeepPointAd");
    WatchAd();
    EXPECT_EQ(party->GetCurrentGoalCount(), 2);
    EXPECT_FALSE(game.Sees("KeepPointAd"));
  }
  LoseAndReturn();
  EXPECT_FALSE(game.Sees("KeepPointAd"));
  // Just past midnight the cycle is still running, so it is the new day that refills the ads.
  Clock::Set({2026, 5, 8, 0, 1});
  game.Wait(0.5f);
  EXPECT_EQ(party->GetAvailableRewardAdCountForKeepGoalCount(), 5);
}

TEST_F(PartyTimeTest, ALossWithoutAStreakOffersAFreePointOnce) {
  EnterLobby(kPartyDay, 11);
  party->SetCurrentGoalCount(0);
  LoseAndReturn();
  game.Until("FreePointAd");
  game.Back();
  // Closing the offer uses it up. The next loss brings another, and its ad lifts the streak from 0
  // to 1.
  EXPECT_FALSE(party->IsRewardAdForFreeGoalCountAvailable());

  LoseAndReturn();
  game.Press("FreePointAd");
  WatchAd();
  EXPECT_EQ(party->GetCurrentGoalCount(), 1);
}

}  // namespace

}  // namespace Fizzgrove
