/*
 * Drives the game by its buttons, as a new player would, and looks at what the screen, the server
 * and the board then show. One test wins the first level and starts the game again to see that the
 * win was kept. The other makes one move in level 6 and then waits for the hint.
 */
#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/chips/Chip.h"
#include "play/GameMain.h"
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
  // Exactly one of each: a report sent twice fails like one that is missing.
  EXPECT_EQ(Server().Requests("game_start").size(), 1);
  EXPECT_EQ(Server().Requests("game_end").size(), 1);

  RunGame([&] {
    game.Run("lobby");
    EXPECT_TRUE(game.Sees("LEVEL 2"));
  });
}

// Level 6 by the buttons, as a player who has just won level 5 meets it: its tutorial first, then a move, then idling.
TEST_F(MainRoad, ANewPlayerWhoIdlesAfterTheFirstMoveOfLevel6IsShownAMove) {
  UseShippedLevels();
  game.Run("pref protected:LocalGid 6");
  game.Run("lobby");
  game.Press("LEVEL 6");
  game.Press("PopupGameStart/Play");
  game.Press("PopupLiteTutorial/OK");
  Bot bot(game);
  ASSERT_TRUE(bot.WaitForTurn());
  bot.PlayMove();
  ASSERT_TRUE(bot.WaitForTurn());

  // Counts the chips in motion. Slots without a chip are passed over.
  const auto hintedChips = [] {
    return std::ranges::count_if(BoardManager::main->AllSlots(), [](const Ref<Slot>& slot) {
      return slot->GetChip() && Tweens::IsTweening(slot->GetChip()->object());
    });
  };
  // The two waits enclose the hint: nothing may move after 7, and at least three chips must move
  // within another 1.5.
  game.Wait(7);
  EXPECT_FALSE(GameMain::main->bestMove);
  EXPECT_EQ(hintedChips(), 0);
  game.Until([&] { return hintedChips() >= 3; }, "a hint", 1.5f);
  EXPECT_TRUE(GameMain::main->bestMove);
}

}  // namespace

}  // namespace Fizzgrove
