// The test tools themselves.

#include "data/PlayerDataManager.h"
#include "support/GameTest.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {
namespace {

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

using Driving = GameTest;

// Its reward boxes keep the back key off until a box is opened.
TEST_F(Driving, TheLobbyVerbTakesTheFreeBoxOfAHardLevelsFirstClear) {
  const auto belongings = [] {
    int total = Player().Coin;
    for (const int count : Player().BoosterCount) total += count;
    return total;
  };
  game.Run("pref protected:LocalGid 10");
  game.Run("lobby");
  Player().SetCoin(100);
  game.Run("level 10");
  ASSERT_EQ(game.Run("autoplay"), "won");
  const int before = belongings();

  game.Run("lobby");
  EXPECT_TRUE(PopupManager::Instance().OpenPopups().empty());
  EXPECT_EQ(Player().CurrentLevelNo, 11);
  EXPECT_GT(belongings(), before);
  EXPECT_GE(Player().Coin, 100) << "Only the first box is free";
}

}  // namespace
}  // namespace Fizzgrove
