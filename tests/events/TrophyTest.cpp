/*
 * Checks when trophy mode opens, how cleared levels count as trophies, and how those trophies turn
 * into rewards and mastery. Some tests win a level through the game, others report clears straight
 * to the injected manager, which is quicker for dozens of levels. Several restart the game to see
 * that counts and claims were saved.
 */
#include "events/EventsTest.h"
#include "events/trophies/TrophyManager.h"
#include "level/MapData.h"
#include "lobby/LobbyDataManager.h"

namespace Fizzgrove {
namespace {

class TrophyTest : public EventsTest {
 protected:
  // Reports the clears without playing them; both ends of the range are included.
  void WinTrophies(int firstLevel, int lastLevel) {
    for (int level = firstLevel; level <= lastLevel; ++level) trophies->ClearTrophyLevel(level);
  }

  // A player past level 100, who has seen the introduction.
  void EnterAsVeteran() {
    game.options.now = kPlainDay;
    game.Prepare();
    // Must be set before the lobby starts, or a player at level 101 is met by the opening popup.
    Prefs::Plain().SetInt("TrophyOpeningFinished", 1);
    EnterLobby(kPlainDay, 101, 0);
  }

  Inject<TrophyManager> trophies;
};

TEST_F(TrophyTest, TrophyModeOpensPastLevelOneHundredWhileTheServerAllowsIt) {
  EnterLobby(kPlainDay, 100);
  EXPECT_FALSE(trophies->IsTrophyMode(1));
  game.Press("IconTrophy");
  EXPECT_EQ(TopPopup(), PopupType::PopupTrophyUpcoming);
  game.Press("OK");

  Player().CurrentLevelNo = 101;
  ReloadLobby();
  EXPECT_TRUE(trophies->IsTrophyMode(100));
  // Trophies are for levels already passed: at level 101 that means up to 100, not the current
  // one.
  EXPECT_FALSE(trophies->IsTrophyMode(101));
  AwaitPopup(PopupType::PopupTrophyOpening);
  game.Press("OK");
  game.Until("Challenge");
  EXPECT_FALSE(game.Sees("Close"));
  game.Press("Challenge");
  UntilTop(PopupType::PopupGameStart);
  EXPECT_EQ(MapData::main->gid, 1);
  EXPECT_TRUE(trophies->TrophyIsOpeningFinished());

  // The switch works at once, without another lobby load.
  Tables().TROPHY_MODE_ON_OFF = 0;
  EXPECT_FALSE(trophies->IsTrophyMode(1));
}

TEST_F(TrophyTest, ALevelGivesItsTrophyOnce) {
  RunGame([this] {
    EnterAsVeteran();
    WinLevel(1);
    AwaitPopup(PopupType::PopupGameClearNew);
    EXPECT_EQ(trophies->GetTrophyNumber(), 1);
  });
  RunGame([this] {
    EnterLobby(kPlainDay.AddHours(1));
    WinLevel(1);
    AwaitPopup(PopupType::PopupGameClearNew);
    // The second win of level 1 adds nothing, and the lowest level without a trophy is now 2.
    EXPECT_EQ(trophies->GetTrophyNumber(), 1);
    EXPECT_EQ(trophies->GetMinTrophyStage(), 2);
  });
}

TEST_F(TrophyTest, EveryFifteenTrophiesPayOnceAndAFinishedSectionGivesWayToTheNext) {
  RunGame([this] {
    EnterAsVeteran();
    // 44 trophies reach the goals of 15 and 30 but miss 45 by one. The two rewards can be claimed
    // in either order.
    WinTrophies(1, 44);
    game.Press("IconTrophy");
    game.Press("Reward1/Get");
    game.Press("Reward0/Get");
    EXPECT_FALSE(game.Sees("Get"));
    EXPECT_FALSE(trophies->IsAbleToAcquireTrophyReward());
    // The third reward is earned here but left unclaimed, so it has to survive the restart.
    WinTrophies(45, 47);
  });
  RunGame([this] {
    EnterLobby(kPlainDay.AddHours(1));
    game.Press("IconTrophy");
    game.Press("Reward2/Get");
    EXPECT_FALSE(game.Sees("Get"));
    game.Until("90");
    EXPECT_EQ(TextOf("Reward0/Needed"), "60");
    // The next section runs from 45 to 90 with its first goal at 60. With 47 trophies it is filled
    // by 47 - 45 = 2 out of 45.
    EXPECT_FLOAT_EQ(game.FindVisible("Track/Fill")->Get<Image>()->fillAmount, 2.0f / 45);
    EXPECT_EQ(Player().Coin, 6);
  });
}

TEST_F(TrophyTest, TheLastTrophyMakesAMasterAgainAfterNewLevels) {
  EnterAsVeteran();
  Player().AllLevelCleared = true;
  for (const auto& [lastLevel, times] : {std::pair{101, 1}, {120, 2}}) {
    // Raising the last level from 101 to 120 opens new trophies, so the player is no longer
    // complete and can become a master a second time.
    Player().CurrentLevelNo = ServerDataTable::MAX_LEVEL = lastLevel;
    WinTrophies(1, lastLevel - 1);
    EXPECT_FALSE(trophies->IsAllTrophyClear());
    WinTrophies(1, lastLevel);
    EXPECT_EQ(trophies->TrophyMasterNum(), times);
    // The flag is static and is cleared as it is read, so the second round has to raise it anew.
    EXPECT_TRUE(std::exchange(LobbyDataManager::IsAllAcquireTrophy, false));
  }
}

}  // namespace

}  // namespace Fizzgrove
