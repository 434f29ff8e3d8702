#include "support/Bot.h"
#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

using MainRoad = GameTest;

TEST_F(MainRoad, ANewPlayerWinsTheFirstLevelByTheButtonsAndKeepsIt) {
  Server();
  RunGame([&] {
    game.Until("Fizzgrove");
    game.Run("lobby");
    game.Press("LEVEL 1");
    game.Press("PopupGameStart/Play");
    game.Press("PopupLiteTutorial/OK");
    ASSERT_EQ(Bot(game).Play(), Bot::Result::Won);
    game.Press("PopupGameClearNew/Close");
    game.Run("lobby");
    EXPECT_TRUE(game.Sees("LEVEL 2"));
    EXPECT_EQ(Audio::CurrentMusic(), "Lobby");
  });
  EXPECT_EQ(Server().Requests("game_start").size(), 1);
  EXPECT_EQ(Server().Requests("game_end").size(), 1);

  RunGame([&] {
    game.Run("lobby");
    EXPECT_TRUE(game.Sees("LEVEL 2"));
  });
}

}  // namespace

}  // namespace Fizzgrove
