/*
 * Plays one new player through the levels over many simulated days, each day a start of its own on
 * the same data folder. The level reached goes into a diary file at the end of a day, and the next
 * day must begin at exactly that level. Between days the clock and the seed move on.
 */
#include "data/PlayerDataManager.h"
#include "play/GameMain.h"
#include "support/Bot.h"
#include "support/GameTest.h"
#include "support/LobbyVerbs.h"
#include "support/Monkey.h"

namespace Fizzgrove {
namespace {

constexpr int kGoalLevel = 102;
constexpr int kPlaysADay = 12;
// With 12 plays a day this allows 480 plays for the 101 levels to be won, so lost plays have room.
constexpr int kMostDays = 40;

class LongRoad : public GameTest {
 protected:
  // From the lobby and back, by the buttons, through whatever ads and offers come.
  void PlayTheNextLevel() {
    Monkey helper(game);
    const auto inLevel = [] { return GameMain::main && !GameMain::main->isGameEnd; };
    game.Press("HomeTab");  // An offer may have led into the shop.
    game.Press(fmt::format("LEVEL {}", Level()));
    game.Press("PopupGameStart/Play");
    for (int tries = 0; !inLevel() && tries < 120; ++tries) {
      game.Wait(1);
      // Looked at again after the wait, since the level may just have begun and Back would then
      // act on the level itself.
      if (!inLevel() && !helper.TapAnExit()) game.Back();
    }
    Bot(game).Play();
    helper.ReturnToLobby();
  }

  static int Level() { return PlayerDataManager::Instance().CurrentLevelNo; }
};

TEST_F(LongRoad, ANewPlayerGetsPastLevel101OverManyDays) {
  UseShippedLevels();
  Server();
  Log::SetThreshold(Severity::Error);
  const auto diary = Server().DataDir() / "level-reached";
  // A diary that is missing or holds no number counts as level 1, where a new player stands on the
  // first day.
  const auto reached = [&diary] { return Strings::ToInt(Files::Read(diary).value_or("")).value_or(1); };
  game.options.now = {2026, 10, 20, 18};
  for (int day = 0; day < kMostDays && reached() < kGoalLevel && !HasFailure(); ++day) {
    RunGame([&] {
      ReachLobby(game);
      ASSERT_EQ(Level(), reached()) << "Yesterday's progress is there";
      for (int play = 0; play < kPlaysADay && Level() < kGoalLevel; ++play) PlayTheNextLevel();
      Files::Write(diary, std::to_string(Level()));
    });
    // The gaps run 1, 2, 3 days and then begin again, so the player returns both on the next day
    // and after days away.
    game.options.now = game.options.now.AddDays(1 + day % 3);
    ++game.options.seed;
  }
  EXPECT_EQ(reached(), kGoalLevel);
  // Going from level 1 to 102 takes 101 wins, each with its report to the server. Lost plays may
  // add more.
  EXPECT_GE(std::ssize(Server().Requests("game_end")), kGoalLevel - 1);
}

}  // namespace
}  // namespace Fizzgrove
