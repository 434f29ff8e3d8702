// The shipped levels. How hard they are is measured by fizzgrove-soak.

#include "level/MapData.h"
#include "net/LevelRows.h"
#include "net/ServerDataTable.h"
#include "support/GameTest.h"
#include "support/LobbyVerbs.h"
#include "support/Trial.h"

namespace Fizzgrove {
namespace {

class LevelPackTest : public GameTest {
 protected:
  LevelPackTest() { UseShippedLevels(); }
};

TEST_F(LevelPackTest, EveryLevelOfTheMapHasItsBoardsGoalsAndStars) {
  using enum CollectBlockType;
  ReachLobby(game);
  ASSERT_EQ(MapData::LevelCount(), ServerDataTable::MAX_LEVEL);
  for (int gid = 1; gid <= ServerDataTable::MAX_LEVEL; ++gid) {
    SCOPED_TRACE(fmt::format("level {}", gid));
    ASSERT_TRUE(MapData::dicServerGameData.contains(gid));
    const MapData level(gid);
    EXPECT_EQ(level.SubMapCount(), level.receivedServerMapCount);
    EXPECT_GT(MapData(gid, true).moveCount, Trial::kPartyTimeMoves);
    EXPECT_LT(level.scorePoint[0], level.scorePoint[1]);
    EXPECT_LT(level.scorePoint[1], level.scorePoint[2]);

    EXPECT_GT(level.collectBlocks[0].count, 0);
    for (const MapDataCollectBlock& goal : level.collectBlocks) {
      if (goal.count == 0) continue;
      EXPECT_THAT(goal.GetCollectBlockType(), testing::Not(testing::AnyOf(Null, Chameleon, PastryBag, PocketCandy)))
          << "nothing counts " << goal.blockType;
    }
  }
}

class EachLevelTest : public LevelPackTest, public testing::WithParamInterface<int> {};

// With moves to spare, so that only a goal which cannot be met loses it.
TEST_P(EachLevelTest, TheBotWinsIt) {
  constexpr int kAmpleMoves = 200;
  const Trial trial{.level = GetParam(), .skipBonus = true, .moves = kAmpleMoves};
  EXPECT_TRUE(trial.Play(game).won);
}

// A play of the soak that once left a board which took no swipe: the hammer filled a candy factory and made it throw
// twice over, and the board took input between the two throws.
TEST_F(LevelPackTest, ARecklessPlayOfLevel97WithSeed1039ComesToAnEnd) {
  game.options.seed = 1039;
  const Trial trial{.level = 97, .reckless = true};
  EXPECT_NO_THROW(trial.Play(game));
}

INSTANTIATE_TEST_SUITE_P(Level, EachLevelTest, testing::Range(1, ShippedLevelCount() + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Fizzgrove
