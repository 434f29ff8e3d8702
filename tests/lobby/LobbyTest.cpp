/*
 * Plays the lobby from the outside: the tests start the game, press, drag and wait, then look at
 * popups, panels, balances, saved preferences and the requests that reached the test server.
 * Preferences are written after Prepare and before the lobby is reached, so that the game starts
 * with them. Tests of what outlasts a restart play two or more runs with RunGame. Where the server
 * takes part, its answers come from files written to its data folder before the lobby or the run
 * that asks for them.
 */
#include <numeric>
#include <regex>

#include "data/PlayerDataManager.h"
#include "engine/draw/Camera.h"
#include "frame/scenes/SceneControlManager.h"
#include "frame/texts/LocalizingStringManager.h"
#include "level/MapData.h"
#include "lobby/LobbyDataManager.h"
#include "lobby/SceneLobby.h"
#include "lobby/ScrollManager.h"
#include "lobby/banners/Banner.h"
#include "lobby/banners/BannerManager.h"
#include "lobby/map/UIDownloadEpisode.h"
#include "lobby/map/UIEpisodeItemList.h"
#include "lobby/popups/PopupRewardItems.h"
#include "net/ServerDataTable.h"
#include "net/WireRecord.h"
#include "support/GameTest.h"
#include "support/LobbyVerbs.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {
namespace {

using testing::ElementsAre;

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
PopupType TopPopup() { return PopupManager::Instance().CurrentPopupType; }
// Needs a lobby on show, since the current one is dereferenced without a check.
int Panel() { return SceneLobby::Current()->_scrollManager->SelectedPanel(); }

class LobbyTest : public GameTest {
 protected:
  // No season's event runs on this day.
  LobbyTest() { game.options.now = {2026, 6, 6, 12}; }

  // The level must be saved between Prepare and ReachLobby; written later, it would miss the start
  // of the game.
  void EnterAtLevel(int level) {
    game.Prepare();
    Prefs::Protected().SetInt("LocalGid", level);
    ReachLobby(game);
  }

  void ReloadLobby() {
    SceneControlManager::Instance().ChageLoadScene(SceneType::Lobby);
    // One frame passes before the wait, so that the wait judges the reload and not the state
    // before it.
    game.Step();
    game.Until([] { return !SceneControlManager::Instance().IsLoadingScene; }, "the lobby again");
  }

  // The wait gives the popup or panel time to arrive before the caller looks at the result.
  void PressAndWait(std::string_view what) {
    game.Press(what);
    game.Wait(1);
  }
};

// The parameter names the way in which popups are closed, so the same chain is run once for each
// way.
class PopupChainTest : public LobbyTest, public testing::WithParamInterface<const char*> {
 protected:
  // Returns the popup types in the order in which they appeared. It waits before each look,
  // because the next popup of the chain comes up some time after the last one closed.
  std::vector<PopupType> CloseEveryPopup() {
    std::vector<PopupType> seen;
    game.Until([] { return SceneLobby::Current() && !SceneControlManager::Instance().IsLoadingScene; }, "the lobby");
    // The limit of 12 turns a popup that refuses to close, or a chain that repeats, into a failed
    // comparison instead of an endless loop.
    for (game.Wait(2); TopPopup() != PopupType::PopupNone && seen.size() < 12; game.Wait(2)) {
      seen.push_back(TopPopup());
      const std::string_view way = GetParam();
      if (way == "Manager") {
        PopupManager::Instance().Close();
      } else if (way == "Blocker" && PopupManager::Instance().CurrentPopup->enableBackBlockingClose) {
        game.Tap(Vec2(4, 640));
      } else if (way == "Button" && game.Sees("Close")) {
        game.Press("Close");
      } else {
        game.Back();
      }
    }
    return seen;
  }
};

TEST_P(PopupChainTest, RunsInOrderAndEndsWithInputOn) {
  game.Prepare();
  // The last login and the last review lie two days before the fixture's day, so the daily popups
  // and the review request are due.
  Prefs::Plain().SetString("LastLoginDateTime", "2026-06-04 09:00:00");
  Prefs::Protected().SetString("LastReview", "2026-06-04 09:00:00");
  Prefs::Protected().SetInt("LocalGid", 101);
  game.Start();
  game.Step(5);
  // These are set after the start and before the lobby is reached, so the chain meets a player at
  // level 101 of 120 who has just failed a level.
  ServerDataTable::MAX_LEVEL = 120;
  Player().CurrentLevelNo = 101;
  LobbyDataManager::IsGameFailed = true;

  std::vector<PopupType> seen = CloseEveryPopup();
  // This popup is taken out if it appeared, so the order below does not depend on it.
  std::erase(seen, PopupType::PopupEventPartyTimeInfo);
  // The tutorial leads to a start popup only when it is closed by its own handler.
  EXPECT_EQ(std::erase(seen, PopupType::PopupGameStart), GetParam() == std::string("Manager") ? 0 : 1);
  EXPECT_THAT(seen, ElementsAre(PopupType::PopupNewLobbyMessage, PopupType::PopupEventDailySpinReward,
                                PopupType::PopupReview, PopupType::PopUpDailyQuest, PopupType::PopupTrophyOpening,
                                PopupType::PopupTrophyChallenge, PopupType::PopupGameFail));
  EXPECT_FALSE(SceneLobby::Current()->IsPopupChainRunning());
  // Opening the settings proves that the end of the chain left input switched on.
  PressAndWait("Option");
  EXPECT_EQ(TopPopup(), PopupType::PopupSetting);
}

// The texts are also used as test names, so they may hold only letters, digits and underscores.
// "BackKey" matches no branch in CloseEveryPopup and gets its effect from the last one; a misspelt
// name would do the same without notice.
INSTANTIATE_TEST_SUITE_P(Closing, PopupChainTest, testing::Values("Button", "BackKey", "Blocker", "Manager"),
                         [](const auto& info) { return std::string(info.param); });

class MainRoadTest : public LobbyTest, public testing::WithParamInterface<bool> {};

TEST_P(MainRoadTest, TwoWinsAdvanceTheMapAndOutlastARestart) {
  // The server joins the test only when it is asked for, so the run with false is the offline one.
  if (GetParam()) Server();
  game.options.now = {2026, 6, 10, 12};  // Between two block-collect events, so "Next" skips the lobby.
  // Used at the end of the first run and again in the second, where it can only pass if the
  // progress was saved.
  const auto expectLevelThreeOnTheMap = [this] {
    ReachLobby(game);
    EXPECT_TRUE(game.Sees("LEVEL 3"));
    PressAndWait("MapTab");
    EXPECT_TRUE(game.Sees("Ball2/Cleared") && game.Sees("Ball3/Current"));
  };
  RunGame([&] {
    ReachLobby(game);
    game.Press("NormalStart");
    // "Next" leads straight to the start popup of level 2, so the loop waits for that title
    // without pressing anything in between. "Close" after the second win leads back to the lobby.
    for (const auto& [title, wayOut] : {std::pair{"Level 1", "Next"}, {"Level 2", "Close"}}) {
      game.Until(title);
      game.Press("Play");
      game.Press("Got it!");
      // A failed ASSERT leaves only this lambda; the second run below still takes place.
      ASSERT_THAT(game.Run("autoplay"), testing::StartsWith("won"));
      game.Press(fmt::format("PopupGameClearNew/{}", wayOut));
    }
    expectLevelThreeOnTheMap();
  });
  RunGame(expectLevelThreeOnTheMap);
}

INSTANTIATE_TEST_SUITE_P(Network, MainRoadTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Online" : "Offline"; });

TEST_F(LobbyTest, PagerFollowsTabsDragsAndTheWheel) {
  EnterAtLevel(1);
  EXPECT_TRUE(game.Sees("LEVEL 1"));
  // A drag of 60 leaves the pager where it is, while the one of 250 below turns to the next panel.
  game.Drag({400, 760}, {340, 760});
  EXPECT_EQ(Panel(), ScrollManager::kHomePanel) << "too short a drag";
  game.Wait(1);
  game.Drag({500, 760}, {250, 760});
  game.Wait(1);
  EXPECT_EQ(Panel(), ScrollManager::kMapPanel);
  EXPECT_TRUE(game.Sees("Ball1"));
  // Mostly sideways, 300 across and 10 down, so it belongs to the pager even though it starts on
  // the map.
  game.Drag({200, 700}, {500, 710});
  EXPECT_EQ(Panel(), ScrollManager::kHomePanel) << "the map hands a sideways drag to the pager";
  game.Wait(1);
  game.Wheel({360, 760}, 1);
  EXPECT_EQ(Panel(), ScrollManager::kShopPanel);
  PressAndWait("MapTab");
  const float top = ScreenPositionOf(game.FindVisible("Ball20")).y;
  // Over the home panel the wheel turned the page; over the map it must scroll the map and leave
  // the panel alone. The ball's y shows that something moved.
  game.Wheel({360, 760}, -1);
  game.Wait(1);
  EXPECT_EQ(Panel(), ScrollManager::kMapPanel);
  EXPECT_GT(ScreenPositionOf(game.FindVisible("Ball20")).y, top);
}

TEST_F(LobbyTest, MapOpensThePlayersEpisodeAndOnlyUnlockedLevels) {
  EnterAtLevel(23);
  PressAndWait("MapTab");
  // With level 23 next, 22 is done and 24 is closed. Ball20 is the last level of the episode
  // before, which stays folded.
  EXPECT_TRUE(game.Sees("Ball22/Cleared") && game.Sees("Ball23/Current") && game.Sees("Ball24/Locked"));
  EXPECT_TRUE(game.Sees("Ball30/RewardBox"));
  EXPECT_FALSE(game.Sees("Ball20"));
  PressAndWait("Ball24");
  // A press on a locked level is ignored and opens no popup.
  EXPECT_EQ(TopPopup(), PopupType::PopupNone);
  PressAndWait("Ball22");
  EXPECT_TRUE(game.Sees("Level 22"));
  EXPECT_FALSE(game.Sees("RewardProgress")) << "a replay earns no box";
}

// From one edge of the start popup's window to the other: the empty bands before, between and after its parts.
std::vector<float> EmptyBandsOfTheStartPopup() {
  const Ref<SceneObject> popup = PopupManager::Instance().CurrentPopup->object();
  std::vector<Rect> parts;
  for (const Ref<SceneObject> part : popup->Require("Content")->Children()) {
    // Hidden parts take up no room in the popup and must not split a band.
    if (part->ActiveSelf()) parts.push_back(ScreenRectOf(part));
  }
  // The bands are measured from one part to the next, so the parts have to be in order of
  // position, whatever their order as children.
  std::ranges::sort(parts, {}, [](const Rect& part) { return part.y; });
  const Rect window = ScreenRectOf(popup->Require("Window"));
  std::vector<float> bands;
  float edge = window.y;
  // The exchange hands back the old edge and moves it to the end of this part in one step. A
  // window from 100 to 400 with parts at 120 to 200 and 230 to 380 gives the bands 20, 30 and 20.
  // A part that overlaps the one before or leaves the window gives a negative band.
  for (const Rect& part : parts) bands.push_back(part.y - std::exchange(edge, part.Max().y));
  bands.push_back(window.Max().y - edge);
  return bands;
}

TEST_F(LobbyTest, AReplayedLevelsStartPopupLeavesNoGapWhereTheBoxProgressStands) {
  EnterAtLevel(23);
  PressAndWait("MapTab");
  PressAndWait("Ball23");
  ASSERT_TRUE(game.Sees("RewardProgress"));
  // Measured on the next level to play, whose popup has the box progress, as the standard for the
  // replay.
  const std::vector<float> next = EmptyBandsOfTheStartPopup();
  PressAndWait("PopupGameStart/Close");
  PressAndWait("Ball22");
  ASSERT_FALSE(game.Sees("RewardProgress"));
  const std::vector<float> replay = EmptyBandsOfTheStartPopup();
  // One part fewer means one band fewer. If the hidden progress were still counted, the sizes
  // would be equal.
  EXPECT_EQ(replay.size() + 1, next.size());
  EXPECT_GE(std::ranges::min(replay), 0) << "a part sticks out of the window";
  // The widest band may not exceed the widest one of the full popup; the half unit allows for
  // rounding.
  EXPECT_LE(std::ranges::max(replay), std::ranges::max(next) + 0.5f) << testing::PrintToString(replay);
}

TEST_F(LobbyTest, RebuiltMapHasOneEntryForEachWholeEpisode) {
  EnterAtLevel(1);
  // An episode has 20 levels and a part of one gets no entry: 50 gives 2, with ten levels left
  // over. The limit falls before it rises again, so entries that survived a rebuild would show in
  // the count.
  for (const auto& [limit, episodes] : {std::pair{100, 5}, {50, 2}, {60, 3}}) {
    ServerDataTable::MAX_LEVEL = limit;
    SceneLobby::Current()->LoadLevelBallList();
    EXPECT_EQ(Scenes::FindAllOfType<UIEpisodeItemList>().size(), episodes) << limit;
  }
  SceneLobby::Current()->SetEpisodeElement(21);
  // Level 21 opens the second episode, index 1, and the player stands at level 1.
  EXPECT_FALSE(Scenes::FindAllOfType<UIEpisodeItemList>()[1]->IsOpened()) << "it is locked";
}

TEST_F(LobbyTest, LastTrophyIsCelebratedEvenWhenItsLevelIsNotOnTheMap) {
  EnterAtLevel(1);
  LobbyDataManager::IsTrophyMode = LobbyDataManager::IsAcquireTrophy = LobbyDataManager::IsAllAcquireTrophy = true;
  // Five levels past the last one, so the map has no ball to which the trophy could go.
  LobbyDataManager::LastTrophyChallengeLv = ServerDataTable::MAX_LEVEL + 5;
  ReloadLobby();
  game.Wait(2.5f);
  EXPECT_EQ(Panel(), ScrollManager::kMapPanel);
  EXPECT_EQ(TopPopup(), PopupType::PopUpTrophyMaster);
  // Both flags must be cleared once the trophy has been shown, or the next lobby would celebrate
  // it again.
  EXPECT_FALSE(LobbyDataManager::IsAcquireTrophy || LobbyDataManager::IsAllAcquireTrophy);
}

TEST_F(LobbyTest, SupportNoticesAreShownGrantedAndAcknowledgedOneByOne) {
  Server();
  EnterAtLevel(1);
  // The balances are taken after entry, so the test does not depend on what a new player starts
  // with.
  const int coins = Player().Coin, hammers = Player().BoosterCount[BoosterType::Hammer];
  Files::Write(Server().DataDir() / "notices.json",
               R"([{"nid": 4, "message": "Sorry!", "item_idx": 1, "item_count": 25},
                                                        {"nid": 9, "message": "Again!", "item_idx": 7, "item_count": 2}])");
  ReloadLobby();
  game.Until("Sorry!");
  // The coins arrive when the notice is shown, before "Claim" is pressed. The hammers of the
  // second notice must wait for their turn.
  EXPECT_EQ(Player().Coin, coins + 25);
  EXPECT_EQ(Player().BoosterCount[BoosterType::Hammer], hammers);
  game.Press("Claim");
  game.Until("Again!");
  PressAndWait("Claim");
  EXPECT_EQ(Player().BoosterCount[BoosterType::Hammer], hammers + 2);
  const auto read = Server().Requests("read_user_notice");
  // One request for each notice, in the order of showing; the second carries nid 9.
  ASSERT_EQ(read.size(), 2);
  EXPECT_EQ(read[1].fields.at("nid"), "9");
  ReloadLobby();
  ReachLobby(game);
  // Another load of the lobby brings no second grant.
  EXPECT_EQ(Player().Coin, coins + 25);
}

// The read notice is lost on the way and the player quits at once; the notice is listed again, twice in one list.
TEST_F(LobbyTest, ASupportNoticeListedAgainIsGrantedOnceAndToldAsReadAgain) {
  // The server takes the request but gives no answer, so the game cannot know whether the notice
  // was marked as read.
  Server().Fail("read_user_notice", "hang");
  // The game is killed rather than closed, so the grant counts later only if it was saved at once.
  RunGameAndKill([&] {
    EnterAtLevel(1);
    Player().SetCoin(100);
    Files::Write(Server().DataDir() / "notices.json",
                 R"([{"nid": 4, "message": "Sorry!", "item_idx": 1, "item_count": 25},
                     {"nid": 4, "message": "Sorry!", "item_idx": 1, "item_count": 25}])");
    ReloadLobby();
    game.Until("Sorry!");
    PressAndWait("Claim");
    game.Wait(2);
    EXPECT_FALSE(game.Sees("Sorry!"));
    // 100 plus one grant of 25, although the list holds the notice twice.
    EXPECT_EQ(Player().Coin, 125);
  });
  // Both entries are reported as read, even though only the first was granted.
  EXPECT_EQ(Server().Requests("read_user_notice").size(), 2);

  // The server answers again from here on, and its list still holds the notice.
  Server().Fail("read_user_notice", "none");
  RunGame([&] {
    EnterAtLevel(1);
    game.Wait(3);
    EXPECT_FALSE(game.Sees("Sorry!"));
    EXPECT_EQ(Player().Coin, 125);
  });
  const auto read = Server().Requests("read_user_notice");
  // Two requests from each run: a notice that was granted before is not shown again, but it is
  // still reported as read.
  ASSERT_EQ(read.size(), 4);
  EXPECT_EQ(read[3].fields.at("nid"), "4");
}

// Builds the list for the numbers first to last, both included. The last entry closes the bracket
// instead of adding a comma, so first must not be greater than last. Doubled braces stand for
// single ones in the format text.
std::string NoticeList(int first, int last) {
  std::string list = "[";
  for (int nid = first; nid <= last; ++nid)
    list += fmt::format(R"({{"nid": {0}, "message": "Sorry {0}", "item_idx": 1, "item_count": 1}}{1})", nid,
                        nid < last ? "," : "]");
  return list;
}

std::vector<int> Nids(int first, int last) {
  // Both ends count, so 1 to 300 gives 300 numbers.
  std::vector<int> nids(last - first + 1);
  std::iota(nids.begin(), nids.end(), first);
  return nids;
}

// The read notices are lost, and the server lists 400 notices of which 300 were granted in earlier runs: a run grants
// its five and leaves the rest unread, and however many are granted, none that is still listed is granted again.
TEST_F(LobbyTest, ARunGrantsFiveNoticesAtMostAndNoneThatTheServerStillListsTwice) {
  Server().Fail("read_user_notice", "500");
  Files::Write(Server().DataDir() / "notices.json", NoticeList(1, 400));
  RunGame([&] {
    game.Prepare();
    // Stands for the grants of earlier runs. The coins are set through their preference, so the
    // sums below start from a known 100.
    Prefs::Protected().SetString("GrantedNotices", Json::Write(Nids(1, 300)));
    Prefs::Protected().SetInt("CCC", 100);
    ReachLobby(game);
    // Notices 301 to 305 bring one coin each.
    EXPECT_EQ(Player().Coin, 100 + SceneLobby::kMostNoticesARun);
    ReloadLobby();
    // The limit holds for the run and not for each visit to the lobby, so a second load grants
    // nothing more.
    game.Wait(4);
    EXPECT_EQ(TopPopup(), PopupType::PopupNone) << "nor at the lobby's next show";
    EXPECT_EQ(Player().Coin, 105);
    EXPECT_EQ(Player().grantedNotices, Nids(1, 305));
  });
  RunGame([&] {
    EnterAtLevel(1);
    EXPECT_EQ(Player().Coin, 110) << "the next five, at the next start";
    EXPECT_EQ(Player().grantedNotices, Nids(1, 310));
    // Those that the server no longer lists were read, and are forgotten.
    Files::Write(Server().DataDir() / "notices.json", NoticeList(300, 320));
    ReloadLobby();
    game.Wait(4);
    EXPECT_EQ(Player().Coin, 110);
    // What stays is what was granted and is still listed: 1 to 310 against 300 to 320 leaves 300
    // to 310. The new numbers 311 to 320 bring no coins, since this run has used up its five.
    EXPECT_EQ(Player().grantedNotices, Nids(300, 310));
  });
  for (const auto& read : Server().Requests("read_user_notice"))
    EXPECT_LE(std::stoi(read.fields.at("nid")), 310) << "the others wait, unread";
}

TEST_F(LobbyTest, SupportNoticesNeitherWrapARichBalanceNorTakeAnything) {
  Server();
  EnterAtLevel(1);
  // Adding 1000 would pass INT_MAX by 353, so the balance has to stop at the limit instead of
  // turning negative.
  Player().SetCoin(2'147'483'000);
  const int hammers = Player().BoosterCount[BoosterType::Hammer];
  Files::Write(Server().DataDir() / "notices.json",
               R"([{"nid": 1, "message": "Rich!", "item_idx": 1, "item_count": 1000},
                   {"nid": 2, "message": "Minus!", "item_idx": 7, "item_count": -5}])");
  ReloadLobby();
  game.Until("Rich!");
  EXPECT_EQ(Player().Coin, INT_MAX);
  // The saved balance is checked too, since it is what the next run starts from.
  EXPECT_EQ(Prefs::Protected().GetInt("CCC"), INT_MAX);
  game.Press("Claim");
  game.Until("Minus!");
  // A negative count is taken as 0: the notice is still shown, but it costs the player nothing.
  EXPECT_EQ(Player().BoosterCount[BoosterType::Hammer], hammers);
  EXPECT_TRUE(Logged("support notice: item_count -5 is out of range; 0 is used"));
}

TEST_F(LobbyTest, RewardIsDoubledOnceByAnAd) {
  EnterAtLevel(1);
  const int hammers = Player().BoosterCount[BoosterType::Hammer];
  PopupManager::Instance()
      .Open<PopupRewardItems>(PopupType::PopupRewardItems)
      ->SetData(ServerItemIndex::BoosterHammer, 3, true);
  game.Wait(1);
  // One second after opening, the popup offers the ad but not yet "Claim".
  EXPECT_FALSE(game.Sees("Claim"));
  game.Press("DoubleByAd");
  game.Until("Earned");
  PressAndWait("CloseAd");
  // The balance is three higher than before the popup opened, not six.
  EXPECT_EQ(Player().BoosterCount[BoosterType::Hammer], hammers + 3);
  EXPECT_TRUE(game.Sees("x 3"));
  // With the button gone the reward cannot be doubled a second time.
  EXPECT_FALSE(game.Sees("DoubleByAd"));
  PressAndWait("Claim");
  EXPECT_EQ(TopPopup(), PopupType::PopupNone);
}

TEST_F(LobbyTest, SoundSwitchesLastUntilTheNextRun) {
  RunGame([this] {
    ReachLobby(game);
    game.Press("Option");
    game.Press("MusicSwitch");
    PressAndWait("EffectsSwitch");
  });
  RunGame([this] {
    ReachLobby(game);
    EXPECT_TRUE(Audio::AreEffectsMuted());
    // Silence may come from a volume of zero or from the mute, and either will do. Music that is
    // heard needs both to be right, which is why the check after the switch joins them with "and".
    EXPECT_TRUE(Audio::MusicVolume() == 0 || Audio::IsMusicMuted());
    game.Press("Option");
    PressAndWait("MusicSwitch");
    EXPECT_TRUE(Audio::MusicVolume() > 0 && !Audio::IsMusicMuted());
    EXPECT_TRUE(game.Sees("EffectsSwitch/On"));
  });
}

TEST_F(LobbyTest, HelpThatNothingOpensSaysWhereThePageIsInThePlayersLanguage) {
  // Each run speaks the language that the one before saved.
  for (const auto& [title, opening, page, next] : {std::tuple{"Help", "No program", "en.html", Language::Korean},
                                                   {"도움말", "이 컴퓨터", "kr.html", Language::English}}) {
    RunGame([&] {
      // A program that does not exist makes the opening fail, so the game has to fall back on
      // telling the player where the page is.
      Settings::Set("opener.program", "/nonexistent/opener");
      ReachLobby(game);
      PressAndWait("Option");
      PressAndWait("PopupSetting/Help");
      game.Until("PopupCommonInfo/OK");
      EXPECT_TRUE(game.Sees(title));
      const Ref<Text> message = game.FindVisible("PopupCommonInfo/Message")->Get<Text>();
      const std::string shown = message->PlainText();
      EXPECT_THAT(shown, testing::StartsWith(opening));
      const std::string path = (Application::AssetPath() / "help" / page).string();
      // The path starts after the first line break. Further breaks only wrap it to the width of
      // the popup and are removed before the comparison.
      EXPECT_EQ(Strings::Replace(shown.substr(shown.find('\n') + 1), "\n", ""), path) << shown;
      // Whole, and at a size that reads: not shrunk far below its own.
      EXPECT_LE(message->ShownSize().x, message->object()->Size().x);
      EXPECT_GE(message->ShownSize().y, 0.6f * message->PreferredSize().y);
      LocalizingStringManager::SaveLanguage(next);
    });
  }
}

TEST_F(LobbyTest, HelpOpensTheShippedPageInThePlayersLanguage) {
  std::vector<std::string> opened;
  Application::OnUrlOpened().Add({kLasting, [&opened](std::string_view url) { opened.emplace_back(url); }});
  ReachLobby(game);
  PressAndWait("Option");
  // All four are chosen in one run with the settings left open, so the page must follow the
  // language at the moment of the press.
  for (const Language language : {Language::Korean, Language::Japanese, Language::French, Language::English}) {
    LocalizingStringManager::SaveLanguage(language);
    PressAndWait("PopupSetting/Help");
  }
  ASSERT_EQ(opened.size(), 4);
  const std::string help = Application::AssetUrl("help/");
  // French has no page of its own and gets the English one.
  EXPECT_THAT(opened, ElementsAre(help + "kr.html", help + "jp.html", help + "en.html", help + "en.html"));
  // Every picture, font and sheet that a page names is shipped beside it.
  const std::regex reference(R"re((?:src|href)="([^"#:]+)"|url\("([^"]+)"\))re");
  for (const std::string_view page : {"en.html", "kr.html", "jp.html", "help.css"}) {
    const std::filesystem::path file = Application::AssetPath() / "help" / page;
    const std::string text = Files::Read(file).value_or("");
    int named = 0;
    for (std::sregex_iterator match(text.begin(), text.end(), reference), end; match != end; ++match, ++named) {
      const std::string target = (*match)[1].matched ? (*match)[1].str() : (*match)[2].str();
      // As a browser reads it: "help/.." is the asset folder even where help/ is a link.
      const auto shipped = (file.parent_path() / target).lexically_normal();
      EXPECT_TRUE(std::filesystem::is_regular_file(shipped)) << page << " names " << target;
    }
    // A page that could not be read gives an empty text and names nothing, so the checks in the
    // loop would pass without having looked at anything.
    EXPECT_GE(named, 3) << page;
  }
}

TEST_F(LobbyTest, ChoosingTheOtherLobbyLoadsIt) {
  EnterAtLevel(1);
  PopupManager::Instance().Open(PopupType::PopupNewLobbyMessage);
  PressAndWait("NewLobby");
  // Choosing the lobby that is already on show is not counted as a switch.
  EXPECT_EQ(Player().GetSwichUICnt(), 0);
  PressAndWait("ClassicLobby");
  ReachLobby(game);
  // The old scene must be gone as well, or two lobbies would be loaded at once.
  EXPECT_TRUE(Scenes::IsLoaded("Lobby") && !Scenes::IsLoaded("Lobby_New"));
  EXPECT_EQ(Player().GetAbTest_Type(), "a");
  EXPECT_EQ(Player().GetSwichUICnt(), 1);
}

TEST_F(LobbyTest, PopupChainStopsWhenItsLobbyIsLeft) {
  game.Prepare();
  Prefs::Plain().SetString("LastLoginDateTime", "2026-06-04 09:00:00");
  game.Start();
  game.Until("NewLobby");
  game.Wait(1);
  // The reference turns false once the lobby is destroyed, which is what ends the loop below.
  const Ref<SceneLobby> classic = SceneLobby::Current();
  game.Press("NewLobby");
  // Looks at each frame until the old lobby is gone. The last login was two days ago, so the daily
  // spin popup would come next if the chain went on.
  for (; classic; game.Step()) ASSERT_EQ(TopPopup(), PopupType::PopupNone);
}

TEST_F(LobbyTest, TrophyTutorialLeavesALevelThatThePlayerPickedAlone) {
  EnterAtLevel(5);
  // Starts the trophy tutorial while the player goes on to a level of their own choice; neither
  // the popup nor the loaded level may change to the tutorial's.
  SceneLobby::Current()->OpenMinTrophyStateStartPopUp();
  game.Tap("NormalStart");
  game.Wait(2);
  EXPECT_TRUE(game.Sees("Level 5"));
  EXPECT_EQ(MapData::main->gid, 5);
}

TEST_F(LobbyTest, BannersAreCountedUntilTheyHaveGone) {
  EnterAtLevel(1);
  BannerManager& banners = BannerManager::Instance();
  // This type cannot be opened: no banner comes back, and the count below shows that it was not
  // counted.
  EXPECT_FALSE(banners.Open(BannerType::GettingToken));
  const Ref<Banner> banner = banners.Open(BannerType::BannerUpdate);
  game.Wait(1);
  EXPECT_TRUE(game.Sees("GoToMarket"));
  EXPECT_EQ(banners.OpenedBannerCount, 1);
  // The banner leaves by itself. The reference turns false when the object is gone, and only then
  // must the count be back at zero.
  game.Until([banner] { return !banner; }, "the banner to go");
  EXPECT_EQ(banners.OpenedBannerCount, 0);
}

TEST_F(LobbyTest, FailedEpisodeDownloadOffersAnotherTry) {
  EnterAtLevel(1);
  const auto panel = Instantiate<UIDownloadEpisode>("EpisodeDownload", PopupManager::Instance().ParentPopupGroup);
  // No server was asked for in this test, so the download has to fail and the panel offers
  // "Retry".
  panel->SetData(3, "episode3", true);
  game.Until("Retry");
  EXPECT_TRUE(game.Sees("The download failed. Please check your connection."));
  // The progress is set by hand to check the text. The index counts from 0, so 1 of 3 is shown as
  // 2/3, and 37.5 per cent loses its fraction.
  panel->totalDependencyFileCount = 3;
  panel->currentDownloadBundleIndex = 1;
  panel->SetProgress(0.375f);
  EXPECT_TRUE(game.Sees("Episode 3") && game.Sees("37 %(2/3)"));
  game.Press("Cancel");
  // "Cancel" destroys the panel, which empties this reference.
  EXPECT_FALSE(panel);
}

TEST_F(LobbyTest, AgeGateWaitsForTheSecondRunAndAsksOnce) {
  Files::Write(Server().DataDir() / "age_gate.json", R"({"popup_on_android": 3})");
  const auto passesUnasked = [this] {
    ReachLobby(game);
    EXPECT_FALSE(Scenes::FindObject("AgeGate"));
  };
  // The first run must reach the lobby without the gate; the second asks.
  RunGame(passesUnasked);
  RunGame([this] {
    game.Until("How old are you?");
    game.Wait(8);
    // An age of 0 is refused, so "Accept" is still there after the tap.
    game.Type("0");
    game.Tap("Accept");
    EXPECT_TRUE(game.Sees("Accept"));
    game.Tap("Age");
    game.Type("12");
    PressAndWait("Accept");
    EXPECT_EQ(Prefs::Plain().GetInt("VGFP_Ages"), 12);
  });
  // Nearly two years later the game does not ask again but adds the years that have passed: 12
  // becomes 14.
  game.options.now = {2028, 3, 10, 12};
  RunGame([&] {
    passesUnasked();
    EXPECT_EQ(Prefs::Plain().GetInt("VGFP_Ages"), 14);
  });
}

TEST_F(LobbyTest, AgeGateStillAsksWhenTheTextsThatItDoesNotShowAreLong) {
  std::string korean;
  while (korean.size() <= kMostProseBytes) korean += "나이";
  Files::Write(Server().DataDir() / "age_gate.json", R"({"popup_on_android": 1, "string_en": ")" +
                                                         std::string(5 << 20, 'e') + R"(", "string_kr": ")" + korean +
                                                         R"("})");
  RunGame([&] {
    // Long texts are cut and reported, but they must not keep the gate from asking its question.
    game.Until("How old are you?");
    EXPECT_THAT(LinesWith("age gate status"),
                testing::ElementsAre("age gate status: string_en of 5242880 bytes is longer than the 4096 that it may "
                                     "have; it is cut there",
                                     fmt::format("age gate status: string_kr of {} bytes is longer than the 4096 that "
                                                 "it may have; it is cut there",
                                                 korean.size())));
  });
}

TEST_F(LobbyTest, AStoredAgeOutOfRangeIsHeldAndAYearOutOfRangeCountsAsThisOne) {
  Files::Write(Server().DataDir() / "age_gate.json", R"({"popup_on_android": 1})");
  game.Prepare();
  // Both values are the extremes of int, where adding or subtracting years without a check would
  // overflow.
  Prefs::Plain().SetInt("VGFP_Ages", INT_MAX);
  Prefs::Plain().SetInt("VGFP_InputtedYear", INT_MIN);
  ReachLobby(game);
  // An age is stored, so the gate has to go away without an answer from the player.
  game.Until([] { return !Scenes::FindObject("AgeGate"); }, "the age gate to pass");
  EXPECT_EQ(Prefs::Plain().GetInt("VGFP_Ages"), 150);
  EXPECT_TRUE(Logged("preferences: VGFP_Ages 2147483647 is out of range; 150 is used"));
  EXPECT_TRUE(Logged(
      fmt::format("preferences: VGFP_InputtedYear -2147483648 is out of range; {} is used", Clock::Now().Year())));
}

}  // namespace

}  // namespace Fizzgrove
