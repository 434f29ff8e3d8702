/*
 * Plays real levels and calls the report methods directly, then compares what each receiver got.
 * One game event can go to the app analytics, to the in-house backend and to the attribution
 * service, each with its own names and labels. The first and third are read from service records,
 * the in-house events from the requests at the local server. Settings and remote values belong in
 * game.options before ReachLobby starts the game. Further tests cover saving on pause and exit,
 * secrets in logs, and values at their limits.
 */
#include <nlohmann/json.hpp>

#include "analytics/AppEventCommonParameters.h"
#include "analytics/AppEventManager.h"
#include "analytics/AttributionManager.h"
#include "analytics/InGameEventAnalyticsManager.h"
#include "analytics/developer/LogReporterToParse.h"
#include "board/BoardManager.h"
#include "board/chips/Chip.h"
#include "data/PlayerDataManager.h"
#include "engine/system/Runtime.h"
#include "frame/scenes/SceneType.h"
#include "level/difficulty/DynamicDifficultyDirectorConfig.h"
#include "net/ServerDataTable.h"
#include "play/GameMain.h"
#include "shop/PurchaseGrant.h"
#include "support/Bot.h"
#include "support/GameTest.h"
#include "support/LobbyVerbs.h"
#include "support/ServiceRecords.h"

namespace Fizzgrove {
namespace {

using namespace testing;
using Common = AppEventCommonParameters;

AppEventManager& Reports() { return AppEventManager::Instance(); }

// The parameters of the last upper-case event of that name.
std::string LastReport(const std::string& name) {
  // The space at the end keeps a name from matching a longer one that begins with it, and it is
  // cut off again together with the prefix.
  const std::string start = "event " + name + " ";
  const auto lines = Recorded("app_analytics", start);
  // A marker of its own, because an event sent without parameters gives an empty string.
  return lines.empty() ? "(not sent)" : lines.back().substr(start.size());
}

// Callers pass the count they took earlier in the same run, to drop the reports of the way into
// the level. The value must not exceed the number of recorded events, or the erase would run past
// the end.
std::vector<std::string> ReportNames(std::size_t skipped = 0) {
  std::vector<std::string> names;
  for (const std::string& line : Recorded("app_analytics", "event ")) names.push_back(Strings::Words(line)[1]);
  names.erase(names.begin(), names.begin() + skipped);
  return names;
}

class ReportsTest : public GameTest {
 protected:
  void SetUp() override { Server(); }

  // What the backend has received, each event as "name key=value ...".
  std::vector<std::string> InHouse(std::string_view start = {}) {
    // Gives the client time to upload what is queued. The result covers the whole test and not
    // just the latest step, so full lists begin with session_start.
    game.Wait(1);
    std::vector<std::string> events;
    for (const auto& request : Server().Requests("/analytics/event")) {
      const auto body = nlohmann::json::parse(request.body);
      std::string line = body["ev_name"];
      // Params may be null, as for session_start; iterating a null value runs the loop zero times
      // and leaves the bare name.
      for (const auto& parameter : body["params"]) {
        // When both values are null the numeric one is chosen and printed as null. The dump keeps
        // quotes around text and writes whole floating-point numbers as 1.0, which the expected
        // lines rely on.
        const auto& value = parameter[parameter["string_value"].is_null() ? "numeric_value" : "string_value"];
        line += " " + parameter["key"].get<std::string>() + "=" + value.dump();
      }
      if (line.starts_with(start)) events.push_back(line);
    }
    return events;
  }

  // Call it before ReachLobby. With a rate of 1 each move is sampled, so a test does not depend on
  // chance.
  void SampleEveryMove() {
    game.options.settings["remoteConfig.values"] = R"({"COLLECT_PLAY_DETAILS": true, "COLLECT_PLAY_DETAILS_RATE": 1})";
  }
};

TEST_F(ReportsTest, AWonLevelGivesItsReportsInOrder) {
  ReachLobby(game);
  const auto reportsBefore = ReportNames().size();
  Bot bot(game);
  bot.StartLevel(1);
  ASSERT_EQ(bot.Play(), Bot::Result::Won);
  // The shuffle report closes the sequence; comparing earlier could miss the end of the list.
  game.Until([] { return LastReport("MISC_SHUFFLE_OCCURRED_M") != "(not sent)"; }, "the level's last report");

  EXPECT_EQ(ReportNames().front(), "login");
  EXPECT_THAT(ReportNames(reportsBefore), ElementsAre("LEVEL_STARTED_M", "TIME_SPENT_M_2", "LEVEL_CLEARED_M",
                                                      "LEVEL_CLEAR_SCORE_M", "MISC_SHUFFLE_OCCURRED_M"));
  // A pattern, because the coin balance, the streak flag and the game mode may vary. Day and time
  // come from the simulated clock, not from the machine.
  EXPECT_THAT(LastReport("LEVEL_STARTED_M"),
              MatchesRegex("PREVIOUSLY_PLAYED_COUNT=0 PREVIOUSLY_CLEARED_COUNT=0 PREVIOUSLY_FAIL_COUNT=0 "
                           "PREVIOUS_RECORD_NUMBER_OF_STARS=0 PREVIOUS_RECORD_HIGH_SCORE=0 "
                           "PLAYER_COIN_BALANCE_BEFORE_EVENT=[0-9]+ IS_WINNING_STREAK_EVENT_ON=[01] "
                           "STAGE_NUMBER=\"EP1_Lv1\" LEVEL_NUMBER=\"Lv1\" LEVEL_GAME_MODE=\"[A-Za-z]+\" "
                           "LEVEL_PLAY_TYPE=\"Normal\" PLATFORM=\"Mobile Android\" PLAYER_LIFE_REMAINS=0 "
                           "PLAYER_UID=0 PLAYER_DAYS_SINCE_INSTALL=0 BUFFS_APPLIED=\"Portrait\" "
                           "TIME_STAMP_DAY=\"TUE\" TIME_STAMP_TIME_IN_A_DAY=\"12:00\""));
  EXPECT_THAT(LastReport("LEVEL_CLEARED_M"),
              AllOf(StartsWith("ITEM_TYPE_USED_1=\"NONE\""), HasSubstr("IS_FIRST_CLEAR=\"YES\"")));

  // Start and clear must carry the same session id, which ties the two events to one attempt. In
  // the last matcher this text becomes part of a pattern, so it must not contain pattern
  // characters.
  const std::string ending = " session_id=\"" + AppEventManager::m_TempBox.SessionId + "\" ddd_test_group=\"C\"";
  EXPECT_THAT(InHouse(), ElementsAre("session_start", "registered",
                                     "level_start level=1.0 was_cleared=0.0 booster_1_usage=0.0 booster_2_usage=0.0 "
                                     "booster_3_usage=0.0" +
                                         ending,
                                     MatchesRegex("level_clear level=1.0 stars=[123].0 left_moves=[0-9]+.0 "
                                                  "is_finale_skipped=0.0" +
                                                  ending)));
  EXPECT_THAT(Recorded("attribution", "event"),
              ElementsAre("event SessionStart", "event LevelStart", "event LevelClear1"));
  // The order in which these posts arrive is not fixed, so only the set of three is compared.
  EXPECT_THAT(Server().Requests("/index.php"),
              UnorderedElementsAre(
                  Field(&DevServer::Request::body, EndsWith(R"("event_name":"user_engagement","event_params":""})")),
                  Field(&DevServer::Request::body, EndsWith(R"("event_params":{"step":0}})")),
                  Field(&DevServer::Request::body, EndsWith(R"("event_params":{"step":1}})"))));
}

TEST_F(ReportsTest, ContinuesByAdAndByCoinsAndThenALossGiveTheirReportsInOrder) {
  Files::Write(Server().DataDir() / "campaigns.json", R"({"session": {"reward_placement_ratio": 0}})");
  ReachLobby(game);
  // Adds the price of one continue, so that the purchase below can be paid whatever the starting
  // balance is.
  PlayerDataManager::Instance().IncreaseCoin(ServerDataTable::PRICE_COIN_CONTINUE_GAME);
  Bot bot(game);
  bot.StartLevel(3);
  // Counted after the level has started, so the list below begins with the first continue.
  const auto reportsBefore = ReportNames().size();
  const auto runOutOfMovesAndPress = [&](std::string_view button) {
    // After a continue the new moves arrive later. Setting the count to 0 before that would not
    // end the granted moves.
    game.Until([] { return GameMain::main->isPlaying && GameMain::main->moveCount > 0; }, "moves to play with");
    // A failed ASSERT here leaves only the lambda; the test itself goes on.
    ASSERT_TRUE(bot.WaitForTurn());
    GameMain::main->SetMoveCount(0);
    game.Until("GiveUp");
    game.Wait(1);
    game.Press(button);
  };

  runOutOfMovesAndPress("MovesByAd");
  game.Until("Earned");
  game.Press("CloseAd");
  runOutOfMovesAndPress("BuyMoves");
  runOutOfMovesAndPress("GiveUp");

  EXPECT_THAT(ReportNames(reportsBefore), ElementsAre("REWARD_AD_WATCHING_COMPLETED_SIMPLE", "MOVE_PACK_PURCHASED_M",
                                                      "COIN_CONSUMED_M", "ITEM_INGAME_USED_M", "LEVEL_FAILED_M",
                                                      "MISC_SHUFFLE_OCCURRED_M", "FIRST_TIME_LEVEL_FAILED_M"));
  // The continue by ad came first and is counted too, so the one bought with coins is number 2.
  EXPECT_THAT(LastReport("MOVE_PACK_PURCHASED_M"), HasSubstr("PURCHASE_COUNT_INCLUDING_THIS=2 "));
  // Giving up once the moves have run out is a failure and not a quit, unlike leaving in the
  // middle of a level.
  EXPECT_THAT(LastReport("LEVEL_FAILED_M"),
              AllOf(HasSubstr("NUMBER_OF_ITEMS_USED=1 "), HasSubstr("DID_PLAYER_QUIT=\"NO\"")));
  // Expected three times, once for each time the moves run out. Progress stays at 0.0 because no
  // move is played.
  const auto outOfMoves = StartsWith("out_of_moves level=3.0 progress=0.0 ");
  EXPECT_THAT(InHouse(),
              ElementsAre("session_start", "registered", StartsWith("level_start"), outOfMoves,
                          StartsWith(R"(reward_ads_impression purpose="ingame_out_of_moves" level=3.0)"),
                          R"(reward_ads_finished purpose="ingame_out_of_moves")", outOfMoves,
                          StartsWith(R"(hard_currency_spent purpose="ingame_out_of_moves" item_id="continue")"),
                          outOfMoves, StartsWith("level_fail level=3.0 progress=0.0 ")));
}

TEST_F(ReportsTest, LeavingALevelIsReportedAsAQuitAndNotAsTheFirstFailure) {
  ReachLobby(game);
  Bot(game).StartLevel(3);
  game.Back();
  game.Press("PopupGameQuit/OK");

  // The two receivers differ: the backend gets a separate level_quit, while the app analytics gets
  // the ordinary failure report with the quit flag set.
  EXPECT_THAT(InHouse("level_"), ElementsAre(StartsWith("level_start"), StartsWith("level_quit level=3.0 ")));
  EXPECT_THAT(LastReport("LEVEL_FAILED_M"), HasSubstr("DID_PLAYER_QUIT=\"YES\""));
  EXPECT_THAT(ReportNames(), Not(Contains("FIRST_TIME_LEVEL_FAILED_M")));
}

TEST_F(ReportsTest, WhatIsReportedJustBeforeAPauseOrTheEndIsKept) {
  // Reads without flushing on purpose. The pause and the exit have to finish the write themselves,
  // and a flush here would hide it if they did not.
  const auto saved = [&] { return Files::Read(dataDir.Path() / "AppEventRestore.json").value_or(""); };
  RunGame([&] {
    ReachLobby(game);
    Reports().SendAppEventDailyQuestCurrencyEarned();
    Runtime::SetPaused(true);
    // No step or wait lies between the report and this check, so the pause alone must have saved
    // the event.
    EXPECT_THAT(saved(), HasSubstr("currency_earned"));
    Runtime::SetPaused(false);
    // The last act of the run. Only the shutdown is left to write it, and the file is read after
    // the run has ended.
    Reports().SendAppEventTrophyMasterComplete(1);
  });
  EXPECT_THAT(saved(), HasSubstr("trophy_master_complete"));
}

TEST_F(ReportsTest, NoKeyOrTokenReachesALogOrARecord) {
  ReachLobby(game);
  // Called for its effect alone: the reporter has to exist before the error is reported.
  LogReporterToParse::instance();
  Errors::Report(std::runtime_error("tr\u00E8s bad"));
  Errors::Take();
  AttributionManager::AppEventRevenueLog(1.99, "EUR");
  game.Wait(1);

  // The accented letter takes two bytes in UTF-8 but becomes a single question mark in the report.
  EXPECT_THAT(Server().Requests("/CrashReport"),
              ElementsAre(Field(&DevServer::Request::body, HasSubstr("Exception tr?s bad"))));
  EXPECT_THAT(Recorded("attribution"), Contains("event Revenue 1.99 EUR"));
  // Gathers the log lines, the server's request list and, below, each service record into one
  // text, so a single search per key covers them all.
  std::string all = Strings::Join(LogLines(), "\n") + *Files::Read(Server().DataDir() / "requests.jsonl");
  for (const auto& record : std::filesystem::directory_iterator(dataDir.Path() / "records"))
    all += *Files::Read(record);
  for (const char* secret :
       {"analytics.apiKey", "bi.token", "crashReport.appId", "crashReport.apiKey", "app.attributionAppToken",
        "app.attributionPurchaseToken", "attribution.eventTokens.SessionStart", "attribution.secret.info1",
        "mediation.adNetworkData.sdkKey", "crossPromotion.key"}) {
    EXPECT_EQ(all.find(Settings::Text(secret)), std::string::npos) << secret;
  }
}

TEST_F(ReportsTest, ACouponGrantReportsTheBalanceWhereItStops) {
  ReachLobby(game);
  PlayerDataManager::Instance().SaveShopSalePoint(5);
  // 5 plus INT_MAX would overflow an int. The balance stops at INT_MAX, and the report must give
  // that stored value and not the sum.
  PurchaseGrant{.couponPoints = INT_MAX}.Apply();
  EXPECT_EQ(PlayerDataManager::Instance()._salePoints, INT_MAX);
  EXPECT_THAT(LastReport("COUPON_POINT_EARN"),
              HasSubstr("PLAYER_POINT_BALANCE_BEFORE_EVENT=5 PLAYER_POINT_BALANCE_AFTER_EVENT=2147483647"));
}

TEST_F(ReportsTest, SettingsOutOfRangeAreHeldAndASecretStaysOutOfTheLog) {
  // 1e300 and -2147483649, one below the smallest 32-bit signed integer, are replaced by 0.
  // 4294967295, the largest unsigned one, and -1 are both accepted.
  game.options.settings["attribution.secret.id"] = "1e300";
  game.options.settings["attribution.secret.info2"] = "-2147483649";
  game.options.settings["attribution.secret.info3"] = "4294967295";
  game.options.settings["attribution.secret.info4"] = "-1";
  game.options.settings["simulation.utcOffsetHours"] = "99";
  ReachLobby(game);
  const AttributionData data = AttributionData::FromSettings();
  EXPECT_EQ(data.SecretID, 0);
  EXPECT_EQ(data.Info2, 0);
  EXPECT_EQ(data.Info3, 4294967295);
  EXPECT_EQ(data.Info4, -1) << "a secret number written signed";
  EXPECT_TRUE(Logged("settings: attribution.secret.id is out of range; 0 is used"));
  // The message names the setting but must not quote the value, neither as written nor as a number
  // would be printed.
  EXPECT_FALSE(Logged("1e+300"));
  EXPECT_FALSE(Logged("2147483649"));

  const DateTime now = Clock::Now();
  EXPECT_EQ((now - Clock::ToUtc(now)).TotalHours(), 14);
  // An ordinary setting may be quoted in the log. It is also held differently: 99 becomes the
  // nearest limit, 14, and not 0.
  EXPECT_TRUE(Logged("settings: simulation.utcOffsetHours 99 is out of range; 14 is used"));
}

TEST_F(ReportsTest, RemoteValuesReachTheDirectorAndTheMoveSampling) {
  game.options.settings["remoteConfig.values"] = R"({"DDD_INCREMENT_STEP": 5, "DDD_ACTIVATION_AT": 0.5,
      "DDD_EXPERIMENT_GROUP": "B", "COLLECT_PLAY_DETAILS": true, "COLLECT_PLAY_DETAILS_RATE": 1})";
  ReachLobby(game);
  const auto& director = DynamicDifficultyDirectorConfig::GetInstance();
  // DDD_INCREMENT_STEP sets the decrease magnitude. The increase magnitude and the chase distance
  // are not among the remote values and keep their own numbers.
  EXPECT_EQ(director.DifficultyDecreaseMagnitude, 5);
  EXPECT_EQ(director.DifficultyIncreaseMagnitude, 30);
  EXPECT_EQ(director.BalancingActivationMoveRatio, 0.5f);
  EXPECT_EQ(director.ProgressChaseDistance, 0.8f);

  Bot bot(game);
  bot.StartLevel(1);
  bot.PlayMove();
  // The move is sampled only when the board has settled, so the report is read after the next turn
  // has come.
  bot.WaitForTurn();
  EXPECT_THAT(InHouse("level_start"), ElementsAre(EndsWith("ddd_test_group=\"B\"")));
  EXPECT_THAT(InHouse("player_move_detail"),
              ElementsAre(AllOf(HasSubstr("block1_type=\"SimpleChip\""), Not(HasSubstr("blocks_removed_by_match=0")))));
}

TEST_F(ReportsTest, AnUnmatchedSwapDoesNotShortenTheNextMatchWindow) {
  SampleEveryMove();
  ReachLobby(game);
  Bot(game).StartLevel(1);
  InGameEventAnalyticsManager& recorder = InGameEventAnalyticsManager::Instance();
  const auto chip = [](int x, int y) { return BoardManager::main->GetChip(x, y); };

  recorder.OnBeforeSwapChipEvent(chip(3, 4), chip(4, 4));
  // Nothing is destroyed after this first swap, so it stays unmatched while 100 frames pass.
  game.Step(100);
  recorder.OnBeforeSwapChipEvent(chip(4, 4), chip(4, 5));
  game.Step(120);
  // 120 frames after the second swap, this chip still counts as matched. Measured from the first
  // swap it would be 220 frames and outside the window.
  recorder.OnChipDestroyedEvent(chip(4, 4));
  game.Step(2);
  // Two frames later the window has closed: this chip counts as removed by the move but not by the
  // match, hence 2 and 1.
  recorder.OnChipDestroyedEvent(chip(4, 5));
  recorder.OnMatchSolutionEndEvent();
  // A second end without a new swap must not send another report; exactly one is expected.
  recorder.OnMatchSolutionEndEvent();

  EXPECT_THAT(InHouse("player_move_detail"),
              ElementsAre(AllOf(HasSubstr("block1_x=4.0 block1_y=5.0"), HasSubstr("blocks_removed_by_move=2.0"),
                                HasSubstr("blocks_removed_by_match=1.0"))));
}

TEST_F(ReportsTest, WithoutTheAppAnalyticsServiceTheOtherSinksStillHear) {
  game.options.settings["appAnalytics.available"] = "false";
  ReachLobby(game);
  Reports().SendAppEventShowIntetstitialAD(AdAccessedBy::Game_Clear);
  // Neither the app analytics nor the remote configuration is used here, and the test group falls
  // back to "C".
  EXPECT_THAT(Recorded("app_analytics"), IsEmpty());
  EXPECT_THAT(Recorded("remote_config"), IsEmpty());
  EXPECT_THAT(InHouse("interstitial"),
              ElementsAre(R"(interstitial_ads_impression source_category="Game_Clear" ddd_test_group="C")"));
  EXPECT_THAT(Recorded("attribution"), Contains("event InterstitialAdsImpression"));
}

TEST_F(ReportsTest, EconomyAndAdReportsCarryTheirLabels) {
  ReachLobby(game);
  // The box carries values that the report methods do not take as arguments, so it must be filled
  // before they are called.
  AppEventTempBox& box = AppEventManager::m_TempBox;
  // The label is made from the enumerator's name: the __x__ becomes a colon between spaces and
  // each other underscore a space.
  box.coinProductType = CoinPurchasedProductType::Push__x__1_More_Expensive_Proposal;
  box.totalCollectCount = 10;
  Reports().SendAppEventPurchased(3, 100, 500, 2, 2.5f, 1.99, "EUR", "coins");
  Reports().SendAppEventCoinConsumed(80, 3, 100, 20, CoinCategory::InGameItem, "Hammer", 7, BoosterType::Hammer);
  // Reaches the app analytics under the label H_event but adds no hard_currency_spent in-house,
  // where only the Hammer purchase appears.
  Reports().SendAppEventCoinConsumed(10, 3, 20, 10, CoinCategory::Halloween_Slot, "Spin", 1);
  // 3 and 2 make 5, which against the total of 10 gives progress 0.5. The last argument turns the
  // failure into a level_quit for the backend.
  Reports().SendAppEventLevelFail(3, 0, 900, 4, std::array{3, 2}, "s", true);
  // The same place is labelled differently by the two calls: the cancel has no purpose for it and
  // sends null, the impression sends its name.
  Reports().SendAppEventRewardAdCanceled(AdAccessedBy::RewardBox);
  Reports().SendEventRewardAdImpression(AdAccessedBy::RewardBox);

  EXPECT_THAT(LastReport("PURCHASES_M"),
              AllOf(HasSubstr("HOW_MANY_COINS=500 PRICE_IN_DOLLAR=2.5 "),
                    HasSubstr(R"(PRODUCT_TYPE="Push : 1 More Expensive Proposal" IS_FIRST_TIME_PURCHASE="YES")")));
  EXPECT_THAT(LastReport("COIN_CONSUMED_M"), HasSubstr(R"x(CATEGORY="H_event" SPECIFIC_TYPE="Spin (1)")x"));
  EXPECT_THAT(InHouse(),
              ElementsAre("session_start", "registered",
                          R"(purchase price="1.99" currency="EUR" sku="coins" internal_sku="coins")",
                          R"(hard_currency_spent purpose="ingame_booster" item_id="magic_wand" quantity=80.0)",
                          R"(level_quit level=3.0 progress=0.5 session_id="s" ddd_test_group="C")",
                          R"(reward_ads_canceled purpose=null level=0.0)",
                          R"(reward_ads_impression purpose="RewardBox" level=0.0 ddd_test_group="C")"));
}

TEST_F(ReportsTest, CommonParametersFollowTheClockAndTheInstall) {
  RunGame([&] { ReachLobby(game); });
  // The first run installs the game on 10 March; this one starts the next morning, so one day has
  // passed since the install.
  game.options.now = DateTime(2026, 3, 11, 9, 47);
  ReachLobby(game);
  EXPECT_THAT(
      LastReport("DAILY_PLAYER_STATUS_M_2"),
      HasSubstr(
          R"(PLAYER_DAYS_SINCE_INSTALL=1 PLAYER_LEVEL_HIGHEST_PLAYABLE="Lv1" PLAYER_DATE_OF_INSTALL="20260310")"));

  PlayerDataManager::Instance().CurrentLevelNo = ServerDataTable::MAX_LEVEL = 61;
  // 61 seconds of session are reported as 70, rounded up to tens, and as 1 minute, rounded down.
  Reports().startTimeAfterLogin = Clock::UtcNow().UnixSeconds() - 61;
  using enum ParamType;
  // 09:47 falls into the half hour that began at 09:30. The highest playable level is one above
  // the current 61, even though the table ends there. Without a purchase the days since the last
  // one are -1 and the average price is 0, so there is no division by zero.
  const std::pair<ParamType, platform::AnalyticsValue> facts[] = {{TIME_STAMP_TIME_IN_A_DAY, "09:30"},
                                                                  {SESSION_TIME_IN_SECONDS, 70},
                                                                  {SESSION_TIME_IN_MINUTES, 1},
                                                                  {PLAYER_LEVEL_HIGHEST_PLAYABLE, "Lv62"},
                                                                  {PLAYER_DAYS_SINCE_LAST_PURCHASE, -1},
                                                                  {PLAYER_AVERAGE_PRICE_PER_PURCHASE, 0},
                                                                  {WHERE, "Lobby"}};
  for (const auto& [type, value] : facts) EXPECT_EQ(Common::SetParamAnalytics(type).value, value) << EnumName(type);
  EXPECT_EQ(Common::SetParamAnalyticsIncGID(ParamTypeIncGID::STAGE_NUMBER, 45).value,
            platform::AnalyticsValue("EP4_Lv45"));

  EXPECT_TRUE(Common::IsDifferentDay(DateTime(2026, 3, 10, 23, 59)));
  EXPECT_FALSE(Common::IsDifferentDay(DateTime(2026, 3, 11, 0, 1)));
  // Only an earlier day counts as different; a date after today does not.
  EXPECT_FALSE(Common::IsDifferentDay(DateTime(2026, 3, 12)));

  // A stay of ten minutes or more is not reported.
  Clock::Advance(std::chrono::minutes(10));
  Reports().SendAppEventTimeSpent(SceneType::Lobby, 1);
  EXPECT_EQ(LastReport("TIME_SPENT_M_2"), "(not sent)");
  // The dropped call still restarted the count: the next report says 599 seconds and not 1199.
  Clock::Advance(std::chrono::seconds(599));
  Reports().SendAppEventTimeSpent(SceneType::Lobby, 1);
  EXPECT_THAT(LastReport("TIME_SPENT_M_2"), StartsWith("TIME_SPENT_IN_SECOND=599 "));
}

}  // namespace
}  // namespace Fizzgrove
