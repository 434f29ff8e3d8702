/*
 * Sends the game away for chosen times and checks by the server's request log and the player data
 * what the return sets off. Breaks are measured against two limits, the session time from the
 * server's table and a full day. The last test follows the back key in the lobby and in a level.
 */
#include "data/PlayerDataManager.h"
#include "frame/scenes/SceneControlManager.h"
#include "net/ServerDataTable.h"
#include "play/GameMain.h"
#include "support/GameTest.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {
namespace {

constexpr double kDay = 24 * 3600;

class LifecycleTest : public GameTest {
 protected:
  void SetUp() override {
    Server();
    game.Run("lobby");
  }
  // Answers how many table requests the return causes.
  std::size_t GoAway(double seconds) {
    const std::size_t before = Server().Requests("game_data").size();
    game.Away(seconds);
    game.Wait(1);
    return Server().Requests("game_data").size() - before;
  }
};

TEST_F(LifecycleTest, AShortBreakOnlyAnnouncesTheResumeAndALongerOneStartsASession) {
  const double session = ServerDataTable::Instance().SessionTimeMinute * 60;
  // Half a minute short of the session time: the resume is announced, but the session stays the
  // first.
  EXPECT_EQ(GoAway(session - 30), 0);
  EXPECT_EQ(Server().Requests("resume").size(), 1);
  EXPECT_TRUE(PlayerDataManager::Instance().IsFirstSession);
  EXPECT_TRUE(Logged("DeleteNotiBar"));

  // Past the session time but short of a day, so a new session starts without a reload.
  EXPECT_EQ(GoAway(kDay - 30), 0);
  EXPECT_FALSE(PlayerDataManager::Instance().IsFirstSession);
}

TEST_F(LifecycleTest, ADayAwayReloadsTheDataInTheLobbyButNotInALevel) {
  EXPECT_GT(GoAway(kDay + 3600), 0);

  game.Run("lobby");
  game.Run("level 1");
  // Held from before the break, so the last check is about this very level, not one started anew.
  const Ref<GameMain> level = GameMain::main;
  EXPECT_EQ(GoAway(kDay + 3600), 0);
  EXPECT_EQ(Server().Requests("resume").size(), 2);
  EXPECT_TRUE(level && level->isPlaying);
}

TEST_F(LifecycleTest, TheBackKeyOffersToLeaveTheLobbyOrTheLevel) {
  game.Back();
  EXPECT_EQ(PopupManager::Instance().CurrentPopupType, PopupType::PopupAppQuit);
  game.Back();
  EXPECT_FALSE(PopupManager::Instance().IsOpenPopupNow());

  game.Run("level 1");
  game.Back();
  EXPECT_EQ(PopupManager::Instance().CurrentPopupType, PopupType::PopupGameQuit);
}

}  // namespace

}  // namespace Fizzgrove
