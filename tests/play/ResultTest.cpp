/*
 * Follows a level past its last move: continuing, the bonus and the clear popup, streaks over
 * restarts, the fades that leave the level, and quitting. Tests define level 1 afresh, often with
 * a single winning swap, let the bot play it and then press what the popups offer. The outcome is
 * read from the level, the player data, the preferences or the requests sent to the server. Server
 * tables are changed only after the lobby has been reached.
 */
#include "analytics/AppEventManager.h"
#include "frame/SoundSFX.h"
#include "frame/Utils.h"
#include "frame/scenes/SceneControlManager.h"
#include "frame/scenes/UISceneLoading.h"
#include "net/ServerDataTable.h"
#include "play/PlayTest.h"
#include "support/LobbyVerbs.h"

namespace Fizzgrove {
namespace {

class ResultTest : public PlayTest {
 protected:
  // Plays the one move that wins a level of three moves, with the block-collect event off: while it runs, a win leads
  // to the lobby.
  void WinWithMovesLeft() {
    // The winning swap takes one of the three moves, so two are left for the bonus.
    Start(OneMoveLevel("N1:3", 3));
    ServerDataTable::Instance().BLOCK_COLLECT_ONOFF = 0;
    Swap(kWinningFrom, kWinningTo);
  }
};

TEST_F(ResultTest, CoinsBuyFiveMoreMovesAndTheLevelCanStillBeWon) {
  Server();
  // The board holds two moves, one that lines up three N1 and the spare one that lines up three
  // N5. A single move cannot meet both goals, so the first play is lost and the bought moves allow
  // the other swap.
  Start(OneMoveLevel("N1:3,N5:3"));
  Player().SetCoin(10);
  ASSERT_EQ(bot.Play(), Bot::Result::Lost);
  game.Press("BuyMoves");
  game.Until([] { return Level().isPlaying; }, "the continue");
  EXPECT_EQ(Level().moveCount, 5);
  // Ten coins less the price of nine leave one.
  EXPECT_EQ(Player().Coin, 1);

  EXPECT_EQ(bot.Play(), Bot::Result::Won);
  const auto ends = Server().Requests("game_end");
  // The loss is reported before the continue and the win after it, so the second report is the one
  // marked as continued.
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_EQ(ends[1].fields.at("is_clear"), "1");
  EXPECT_EQ(ends[1].fields.at("is_continue"), "1");
}

TEST_F(ResultTest, AnAdEarnsThreeMoreMoves) {
  Server();
  // The board has no N6 and gets no new chips, so this goal cannot be met.
  Start(OneMoveLevel("N6:9"));
  ServerDataTable::Instance().AD_REWARD_LEVEL = 1;
  ASSERT_EQ(bot.Play(), Bot::Result::Lost);
  const int coins = Player().Coin;
  game.Press("MovesByAd");
  game.Press("CloseAd");
  game.Until([] { return Level().isPlaying; }, "the continue");
  EXPECT_EQ(Level().moveCount, 3);
  EXPECT_EQ(Player().Coin, coins);
  EXPECT_TRUE(bot.WaitForTurn());
}

// Read back from the preferences, a streak may stand at the top of its count; one more result keeps it there.
TEST_F(ResultTest, AStreakAtTheTopOfItsCountStaysThere) {
  RunGame([this] {
    Define(OneMoveLevel("N6:9"));
    bot.StartLevel(1);
    // The count is raised after the level has started and before its result, so the loss has to
    // add to INT_MAX, where a plain increment would overflow.
    Player().lastLevelStreakFailCount = INT_MAX;
    ASSERT_EQ(bot.Play(), Bot::Result::Lost);
    EXPECT_EQ(Player().lastLevelStreakFailCount, INT_MAX);
    EXPECT_EQ(Prefs::Protected().GetInt("lastLevelStreakFailCount"), INT_MAX);

    Define(OneMoveLevel("N1:3", 10));
    bot.StartLevel(1);
    Player().lastLevelStreakClearCount = INT_MAX;
    ASSERT_EQ(bot.Play(), Bot::Result::Won);
    EXPECT_EQ(Player().lastLevelStreakClearCount, INT_MAX);
    EXPECT_EQ(Prefs::Protected().GetInt("lastLevelStreakClearCount"), INT_MAX);
  });
}

TEST_F(ResultTest, LossesSurviveARestartAndEarnMovesAndBombs) {
  RunGame([this] {
    for (int loss = 1; loss <= 3; ++loss) {
      Define(OneMoveLevel("N6:9"));
      // An empty table keeps extra moves out of the losing tries.
      ServerDataTable::Instance().m_dicTableDynamicTry.clear();
      bot.StartLevel(1);
      ASSERT_EQ(bot.Play(), Bot::Result::Lost);
      // The bombs are a help that comes only in the third try, after two losses in a row.
      EXPECT_EQ(Count(ChipType::SimpleBomb), loss == 3 ? 2 : 0);
    }
  });
  RunGame([this] {
    Define(OneMoveLevel("N1:3", 10));
    // Three losses from the earlier session are on record, so try_3 applies and 10 + 4 moves make
    // 14.
    ServerDataTable::Instance().m_dicTableDynamicTry = {{1, {.id = 1, .min_level = 1, .max_level = 1, .try_3 = 4}}};
    bot.StartLevel(1);
    EXPECT_EQ(Level().moveCount, 14);
    EXPECT_EQ(bot.Play(), Bot::Result::Won);
  });
  RunGame([this] {
    ReachLobby(game);
    EXPECT_EQ(Player().lastLevelStreakFailCount, 0);
    EXPECT_EQ(Player().lastLevelStreakClearCount, 1);
    ServerDataTable::Instance().m_dicTableDynamicSuc = {{1, {.id = 1, .min_level = 1, .max_level = 2, .suc_1 = 2}}};
    // Both levels are within the range of the table. Only level 2, which is next to be won, loses
    // two moves for the streak of one, while level 1 is already won and keeps its own number.
    for (const auto& [level, change] : {std::pair(2, -2), std::pair(1, 0)}) {
      bot.StartLevel(level);
      EXPECT_EQ(Level().moveCount, MapData::main->orgMoveCount + change);
    }
  });
}

TEST_F(ResultTest, ASkippedBonusIsScoredAndRecordedOnce) {
  Start(OpenLevel("N1:3", 12));
  while (bot.WaitForTurn()) bot.PlayMove();
  game.Until("TouchToSkip");
  const int before = Level().score;
  game.Tap("TouchToSkip");
  // The bonus was already skipped by the tap, so this second skip must add nothing.
  Level().SkipGameEndBonus();
  const int recorded = Level().score;
  // With 5 moves left the gain must lie between 47,000 and 53,000. A bonus added twice would come
  // to about 100,000.
  EXPECT_NEAR(recorded, before + 10000 * Level().remainMoveCount, 3000);

  UntilPopup(PopupType::PopupGameClearNew);
  game.Wait(15);
  EXPECT_TRUE(game.Sees(Utils::GetCurrencyNumberString(recorded)));
  EXPECT_EQ(AppEventManager::m_TempBox.sessionGameClearCount, 1);
  // The piggy bank gets 10 coins and two more for each move left, so 5 moves make 20.
  EXPECT_EQ(Player().getPigCoin(), 10 + 2 * Level().remainMoveCount);
}

TEST_F(ResultTest, AWinLeadsOnToTheNextLevel) {
  // The bonus runs out of chips long before it runs out of moves.
  Start(OneMoveLevel("N1:3", 30));
  ServerDataTable::Instance().BLOCK_COLLECT_ONOFF = 0;  // While that event runs, a win leads to the lobby.
  ASSERT_EQ(bot.Play(), Bot::Result::Won);
  EXPECT_GT(Level().moveCount, 0);
  const int recorded = Level().score;
  // The bonus has run its course by now, so a skip that comes late must leave the score alone.
  Level().SkipGameEndBonus();
  EXPECT_EQ(Level().score, recorded);

  game.Press("Next");
  game.Press("PopupGameStart/Play");
  UntilPopup(PopupType::PopupGameMessageStart);
  EXPECT_TRUE(bot.WaitForTurn());
  EXPECT_EQ(MapData::main->gid, 2);
  EXPECT_EQ(Level().score, 0);
}

// A board that is missing, hidden or emptied counts as out of sight, and so does a scene without a
// board manager.
bool BoardInSight() {
  const Ref<SceneObject> board = BoardManager::main ? BoardManager::main->slotGroup : Ref<SceneObject>();
  return board && board->ActiveInHierarchy() && !board->Children().empty();
}

// Checks each frame of the game scene until the fade covers it, and counts them.
int WhileTheFadeLetsTheLevelShow(Driver& game, const std::function<void(int frame)>& check) {
  const SceneControlManager& scenes = SceneControlManager::Instance();
  const Ref<SceneObject> fade = Scenes::FindAllOfType<UISceneLoading>(true).at(0)->object();
  // Only a fully opaque panel hides the level, and it counts only while the fade itself is active.
  const auto covered = [&fade] {
    for (const Ref<SceneObject> panel : fade->Children()) {
      if (fade->ActiveInHierarchy() && panel->ActiveSelf() && panel->Opacity() >= 1) return true;
    }
    return false;
  };
  int frames = 0;
  game.Until(
      [&] {
        // This comes before the check, so a frame that is covered or belongs to another scene is
        // never judged.
        if (scenes.CurrentSceneType != SceneType::Game || covered()) return true;
        check(frames++);
        return false;
      },
      "the fade to cover the level");
  return frames;
}

TEST_F(ResultTest, TheBoardStaysInSightUntilTheFadeToTheLobbyCoversIt) {
  WinWithMovesLeft();
  UntilPopup(PopupType::PopupGameClearNew);
  game.Press("PopupGameClearNew/Close");
  const int frames = WhileTheFadeLetsTheLevelShow(
      game, [](int frame) { EXPECT_TRUE(BoardInSight()) << "after " << frame << " frames of the fade"; });
  // The checks above run once a frame and would pass unnoticed if there were none, so a fade of
  // more than ten frames is required.
  EXPECT_GT(frames, 10);
  const SceneControlManager& scenes = SceneControlManager::Instance();
  // The scene type alone is not enough, as the loading may still be going on.
  game.Until([&scenes] { return scenes.CurrentSceneType == SceneType::Lobby && !scenes.IsLoadingScene; }, "the lobby");
}

// The scene is played again for the next level, and what shows of the won one under the fade would read as it coming
// back.
TEST_F(ResultTest, TheWonLevelLeavesTheScreenWithTheNextLevelsStartPopup) {
  WinWithMovesLeft();
  UntilPopup(PopupType::PopupGameClearNew);
  game.Press("Next");
  UntilPopup(PopupType::PopupGameStart);
  // The label must be there before the fade starts, or its absence during the fade would prove
  // nothing.
  ASSERT_TRUE(game.Sees("Lv. 1"));
  game.Press("PopupGameStart/Play");
  const int frames = WhileTheFadeLetsTheLevelShow(game, [this](int frame) {
    EXPECT_FALSE(BoardInSight()) << "after " << frame << " frames of the fade";
    for (const char* hud : {"Lv. 1", "MOVES"}) EXPECT_FALSE(game.Sees(hud)) << hud << " after " << frame << " frames";
  });
  EXPECT_GT(frames, 10);
  game.Until("Lv. 2");
  EXPECT_TRUE(BoardInSight());
}

// From the win to the clear popup's count, with no music: each sound of the bonus, the piggy bank's gain and the
// clear popup, in turn and a moment after the one before it.
TEST_F(ResultTest, TheResultScreensPlayTheirSoundsInTurn) {
  struct Heard {
    std::string clip;
    double at;
  };
  struct Ears {
    std::vector<Heard> heard;
    bool musicPlayed = false, effectsMuted = false;
  };
  // It may hear sounds after the test, while the game closes.
  const auto ears = std::make_shared<Ears>();
  // The handler holds its own share of the record, which therefore lives as long as the handler
  // does.
  Audio::OnEffectStarted().Add({kLasting, [ears](std::string_view clip) {
                                  ears->heard.push_back({std::string(clip), Time::UnscaledNow()});
                                  // Both flags are only ever switched on, so one lapse at any
                                  // sound is remembered. Music counts only from the moment the
                                  // level has its result.
                                  ears->musicPlayed |=
                                      GameMain::main && Level().isGameResult && !Audio::CurrentMusic().empty();
                                  ears->effectsMuted |= Audio::AreEffectsMuted() || Audio::EffectsVolume() <= 0;
                                }});
  WinWithMovesLeft();
  ASSERT_TRUE(Level().isGameResult);
  UntilPopup(PopupType::PopupGameClearNew);
  game.Wait(3);

  // A negative time means that only the order is checked. With a count above one, each repeat is
  // timed from the sound before it.
  const struct {
    SFXIndex sound;
    float after;  // Seconds after the sound above, within a frame or two.
    int times = 1;
  } expected[] = {
      {SFXIndex::SweetFestivalFireworks, -1},  // At the win, whenever that is.
      {SFXIndex::SlidePopupShow, 0},
      {SFXIndex::SweetFestivalStart, 0},
      {SFXIndex::SlidePopupHide, .9f},
      {SFXIndex::SweetFestivalLoop, 1.1f},
      {SFXIndex::Fusion, -1, 2},  // Each once a move that was left, when the board has come to rest.
      {SFXIndex::SweetFestivalEnd, -1},
      {SFXIndex::GetCoinEnd, -1},  // The gain counted down.
      {SFXIndex::GetCoinEnd, .1f, 7},
      {SFXIndex::GameClearPopupScoreCountLoop, -1},
      {SFXIndex::GameClearPopupStar1, .75f},
      {SFXIndex::GameClearPopupScoreCountEnd, .5f},
  };
  const std::vector<Heard>& heard = ears->heard;
  auto next = heard.begin();
  double last = 0;
  for (const auto& [sound, after, times] : expected) {
    for (int time = 0; time < times; ++time) {
      const std::string_view clip = SoundSFX::ClipOf(sound);
      // The search goes on from the last match. Other sounds in between are passed over, but an
      // expected one that came too early is not found.
      next = std::ranges::find(next, heard.end(), clip, &Heard::clip);
      ASSERT_NE(next, heard.end()) << clip << " after the sound at " << last << " s";
      if (after >= 0) {
        // If SweetFestivalStart was heard at 5.00 s, SlidePopupHide has to come between 5.86 s and
        // 5.94 s.
        EXPECT_NEAR(next->at - last, after, 0.04) << clip;
      }
      // Stepping past the match makes a repeated clip need a new sound each time.
      last = (next++)->at;
    }
  }
  EXPECT_FALSE(ears->musicPlayed);
  EXPECT_FALSE(ears->effectsMuted);
}

TEST_F(ResultTest, AWonLevelCannotBeQuitAndTheRatingIsAskedOncePastLevelThirty) {
  WinWithMovesLeft();
  // Calling the exit handler after the win must not open the quit popup.
  Level().OnPressButtonExit();
  EXPECT_EQ(TopPopup(), PopupType::PopupNone);

  UntilPopup(PopupType::PopupGameClearNew);
  // The number is changed while the clear popup is open, so Next acts as if level 31 had been won.
  MapData::main->gid = 31;
  game.Press("Next");
  UntilPopup(PopupType::PopupCommonYesNo);
  game.Press("Negative");
  UntilPopup(PopupType::PopupGameStart);

  // Clears the start popup first, so that the one seen below comes from the second win.
  PopupManager::Instance().CloseAllPopup();
  MapData::main->gid = 32;
  // The question was answered at level 31, so this win goes straight to the start popup.
  Level().OnEventWinPopupNext();
  EXPECT_EQ(TopPopup(), PopupType::PopupGameStart);
}

TEST_F(ResultTest, QuittingInMidCascadeLogsALossButNoStartAndNoStreak) {
  Server();
  // The second goal is there so that the report also has to list what is left of it.
  Start(OpenLevel("N1:99,N2:98"));
  game.Back();
  // Staying must leave the level playable and must not count as a loss, so one report is expected
  // at the end.
  game.Press("Stay");
  ASSERT_TRUE(bot.WaitForTurn());

  const std::string session = AppEventManager::m_TempBox.SessionId;
  // Back follows at once, without waiting for the turn to end, so the chips are still in motion.
  bot.PlayMove();
  game.Back();
  game.Press("PopupGameQuit/OK");
  UntilFailPopup();

  EXPECT_EQ(SceneControlManager::Instance().CurrentSceneType, SceneType::Lobby);
  // The same id before and after shows that quitting opened no new session.
  EXPECT_EQ(AppEventManager::m_TempBox.SessionId, session);
  EXPECT_EQ(AppEventManager::m_TempBox.sessionGamePlayCount, 1);
  EXPECT_EQ(Player().lastLevelStreakFailCount, 0);
  const auto ends = Server().Requests("game_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].fields.at("is_clear"), "0");
  // The move still in progress counts as used, so 19 of the 20 are left.
  EXPECT_EQ(ends[0].fields.at("left_move_count"), "19");
  EXPECT_EQ(ends[0].fields.at("left_goal_type_2"), "N2");
}

}  // namespace
}  // namespace Fizzgrove
