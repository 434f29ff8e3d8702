/*
 * Starts a level, sets its moves to 60 and has the bot win it.
 */
#include "events/EventsTest.h"
#include "play/GameMain.h"

namespace Fizzgrove {

void EventsTest::WinLevel(int level) {
  Bot bot(game);
  bot.StartLevel(level);
  GameMain::main->SetMoveCount(60);
  ASSERT_EQ(bot.Play(), Bot::Result::Won);
}

}  // namespace Fizzgrove
