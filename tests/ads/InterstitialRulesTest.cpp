/*
 * Tests when an interstitial may show, first the row rules alone on small hand-made tables and
 * then the game's own table, asked through the ad service from the lobby. Both tests shift the
 * simulated clock instead of waiting. In the second one each request builds on the time left over
 * from those before it, so its lines cannot be reordered.
 */
#include "AdsTest.h"
#include "ads/interstitial/InterstitialAdsConditionDataGroup.h"
#include "data/PlayerDataManager.h"
#include "support/LobbyVerbs.h"

namespace Fizzgrove {
namespace {

using InterstitialRulesTest = AdsTest;

TEST_F(InterstitialRulesTest, AGroupAppliesTheRowThatThePlayerHasReached) {
  using Rows = std::vector<InterstitialAdsConditionData>;
  const Rows both = {{{}, 3, -1, -1}, {{}, 10, 3, 180}};
  const Rows single = {{{}, 1, 2, 60}};
  // At level 20 the level 50 row ends the walk, so the level 5 row behind it is not reached. That
  // row's 1 second would have let 59 seconds pass; the first row's 60 does not.
  const Rows timed = {{{}, 1, -1, 60}, {{}, 50, -1, 30}, {{}, 5, -1, 1}};
  const struct {
    const char* why;
    // Refers to the tables above without copying them, so they must outlive the cases.
    const Rows& rows;
    int level, plays, seconds;
    bool available;
  } cases[] = {
      {"below the first row", both, 2, 9, 999, false},
      {"negative values pass", both, 5, 0, 0, true},
      {"neither test passes", both, 12, 2, 179, false},
      {"enough plays", both, 12, 3, 0, true},
      {"enough time", both, 12, 0, 180, true},
      {"a first row switches no test on", single, 1, 0, 0, true},
      {"the walk stops at a row above the level", timed, 20, 9, 59, false},
  };
  game.Prepare();
  for (const auto& [why, rows, level, plays, seconds, available] : cases) {
    InterstitialAdsConditionDataGroup group(rows);
    group.CurrentPlayCount = plays;
    // The wait starts afresh with each group: 179 seconds still fail although an earlier case
    // moved the clock by 999.
    Clock::Advance(std::chrono::seconds(seconds));
    EXPECT_EQ(group.IsAvailable(level), available) << why;
  }
}

TEST_F(InterstitialRulesTest, TheShippedTableSparesBeginnersAndKeepsAdsMinutesApart) {
  game.options.settings["mediation.outcome"] = "EarlyClose";
  ReachLobby(game);
  EXPECT_TRUE(game.Sees("SampleBanner"));
  const auto shows = [&](AdsEventType place, int level, int minutesLater) {
    Clock::Advance(std::chrono::minutes(minutesLater));
    PlayerDataManager::Instance().CurrentLevelNo = level;
    answers.clear();
    Ads().ShowInterstitialAd(place, AdAccessedBy::Game_Start, NoteAnswer());
    game.Until([&] { return !answers.empty(); }, "the answer");
    game.Wait(0.2f);
    return bool(answers[0]);
  };
  EXPECT_FALSE(shows(AdsEventType::LevelStart, 20, 0));
  EXPECT_FALSE(shows(AdsEventType::LevelStart, 19, 60));
  EXPECT_FALSE(shows(AdsEventType::ShopCoin, 20, 0));
  // The 60 minutes waited at level 19 still count, because a refusal does not restart the wait.
  EXPECT_TRUE(shows(AdsEventType::LevelStart, 20, 0));
  EXPECT_FALSE(shows(AdsEventType::LevelStart, 100, 4));
  EXPECT_TRUE(shows(AdsEventType::LevelQuit, 100, 0));

  Settings::Set("mediation.outcome", "DisplayFailure");
  // The same request succeeds next without another minute passing, so this false comes from the
  // failed display and not from the wait.
  EXPECT_FALSE(shows(AdsEventType::LevelStart, 100, 2));
  Settings::Set("mediation.outcome", "EarlyClose");
  EXPECT_TRUE(shows(AdsEventType::LevelStart, 100, 0)) << "a failed ad does not restart the wait";
}

}  // namespace
}  // namespace Fizzgrove
