/*
 * Checks how the game's tables get from the server into use: fetched at the start, stored as
 * files, read again at the next start, and replaced by built-in copies when a stored file cannot
 * be used. Tests write rows into the server's tables folder, run the game one or more times over
 * the same data folder, and compare the values in use with the tables asked for. The TableRows
 * tests leave the game out and give JSON straight to the packet types, to check ranges, row counts
 * and text lengths. Static assertions check at compile time how fields may be listed.
 */
#include <sys/resource.h>

#include <climits>

#include "data/PlayerDataManager.h"
#include "data/StoredTime.h"
#include "data/ZNTimer.h"
#include "events/season/CommonServerDataTable.h"
#include "events/season/ServerDataPartyTime.h"
#include "level/MapData.h"
#include "lobby/SceneLobby.h"
#include "net/GameDataLoadManager.h"
#include "net/LocalDataManager.h"
#include "net/NetworkManager.h"
#include "net/Packets.h"
#include "net/ServerDataTable.h"
#include "support/Bot.h"
#include "support/GameTest.h"
#include "support/LobbyVerbs.h"

namespace Fizzgrove {
namespace {

using testing::HasSubstr;

// The tests serve 51 and 52, so the number of coins tells whether the built-in copy, an older
// fetch or the newest one is in use.
constexpr int kBuiltInCoins = 50;

// A missing entry makes at() throw, so a lost table fails the test instead of reading as zero.
int FirstPackCoins() { return ServerDataTable::Instance().m_dicTableCoin.at(0).coin; }

class TableSyncTest : public GameTest {
 protected:
  TableSyncTest() { UseShippedLevels(); }

  // Replaces the whole table with one row. Rewriting the file is enough for the next sync to see
  // the table as changed.
  void ServeCoins(int coins) {
    Files::Write(Server().TablesDir() / "coin.json", fmt::format(R"([{{"lid":1,"coin":{},"price":4.99}}])", coins));
  }
  // Option values travel as texts, so the number is put in quotes.
  void ServeLevelLimit(int limit) {
    Files::Write(Server().TablesDir() / "option.json",
                 fmt::format(R"([{{"option_id":"MAX_LEVEL","option_value":"{}"}}])", limit));
  }

  // Runs one start up to the end of its requests. The two frames come first so that the requests
  // are under way; the wait could otherwise find nothing waiting and end at once.
  void Sync() {
    game.Start();
    game.Step(2);
    game.Until([] { return !NetworkManager::Instance().IsWaiting(); }, "the end of the sync");
  }
  // Another start of the game over the files that earlier runs stored, so calling it twice with
  // one number checks both the fetch and what the next start reads.
  void RunAndExpectCoins(int coins) {
    RunGame([&] {
      Sync();
      EXPECT_EQ(FirstPackCoins(), coins);
    });
  }

  // Gives the table names asked for, one text for each request. Requests to game_data with another
  // patch value are left out, or the counts in the tests would be too high.
  std::vector<std::string> TableRequests() {
    std::vector<std::string> lists;
    for (const auto& request : Server().Requests("game_data")) {
      if (request.fields.at("patch") == "0") lists.push_back(request.fields.at("data_info"));
    }
    return lists;
  }
};

TEST_F(TableSyncTest, FetchesEverythingOnceAndThenOnlyWhatChanged) {
  ServeCoins(51);
  RunAndExpectCoins(51);
  // The second run finds its stored tables current and asks for none, so the count of requests
  // stays at one.
  RunAndExpectCoins(51);
  ASSERT_EQ(TableRequests().size(), 1u);
  EXPECT_EQ(Strings::Split(TableRequests()[0], ',').size(), 14u);

  ServeCoins(52);
  // The map has not changed on the server; its missing file is reason enough to ask for it. One
  // request then names both tables within one pair of quotes.
  std::filesystem::remove(dataDir.Path() / "MapData.txt");
  RunAndExpectCoins(52);
  EXPECT_EQ(TableRequests().back(), "\"coin,map\"");
}

TEST_F(TableSyncTest, OpensslReadsATableFileWithTheKeyOfTheSettings) {
  ServeCoins(51);
  Sync();
  const auto plain = dataDir.Path() / "plain.json";
  // The stored file is base64 on one line (-a -A) around AES-256 in ECB mode, and openssl takes
  // the key in hex, hence ToHex. A change to the cipher, the key or the encoding breaks this
  // command, and would also leave files already stored unreadable.
  const std::string command =
      fmt::format("openssl enc -d -aes-256-ecb -a -A -K {} -in '{}' -out '{}'",
                  Codec::ToHex(Settings::Text("tableKey")), (dataDir.Path() / "SpecCoin.txt").string(), plain.string());
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_THAT(*Files::Read(plain), HasSubstr(R"("coin":51,"price":4.99)"));
}

TEST_F(TableSyncTest, AFailedSyncKeepsTheLastGoodTablesAndIsMadeGoodLater) {
  ServeCoins(51);
  RunAndExpectCoins(51);
  ServeCoins(52);
  for (const char* mode : {"500", "garbage", "hang"}) {
    // With 0 the first game_data request fails; with 1 that one is answered and the next fails, so
    // the sync breaks off halfway. Three modes by two make six runs, and after each the coins must
    // still be 51.
    for (const int requestsLetThrough : {0, 1}) {
      SCOPED_TRACE(fmt::format("{} after {}", mode, requestsLetThrough));
      Server().Fail("game_data", mode, requestsLetThrough);
      RunAndExpectCoins(51);
    }
  }
  // None of the failed runs may have recorded the new version, or this run would not ask for the
  // table and would still show 51.
  Server().Fail("game_data", "none");
  RunAndExpectCoins(52);
  // With the server stopped the stored 52 serves, which shows that the table was written as well
  // as used.
  Server().Stop();
  RunAndExpectCoins(52);
}

TEST_F(TableSyncTest, ADamagedFileGivesWayToTheBuiltInCopyAndIsFetchedAgain) {
  ServeCoins(51);
  RunAndExpectCoins(51);
  const auto file = dataDir.Path() / "SpecCoin.txt";
  const std::string whole = *Files::Read(file);
  // The damage, in turn: 61 characters, which are not whole base64 groups of four; 64, which are,
  // and give 48 bytes or three whole cipher blocks, but end before the table does; an empty file;
  // and a file of the right length with eight characters changed, which spoils its first block.
  for (const std::string& damaged :
       {whole.substr(0, 61), whole.substr(0, 64), std::string(), std::string(whole).replace(4, 8, "AAAAAAAA")}) {
    Files::Write(file, damaged);
    // Offline, nothing can replace the file, so the built-in 50 must show. Back online, the coin
    // table alone is asked for.
    game.options.offline = true;
    RunAndExpectCoins(kBuiltInCoins);
    game.options.offline = false;
    RunAndExpectCoins(51);
    EXPECT_EQ(TableRequests().back(), "\"coin\"");
  }
}

TEST_F(TableSyncTest, AStoredTableWithATextPastItsBoundIsSetAsideForTheBuiltInCopyAndFetchedAgain) {
  // A stored file, the server's name for its table, rows with a text past its bound, and the
  // reason that the log must give.
  struct Stored {
    const char* file;
    const char* table;
    std::string rows;  // as an older build, which read texts of any length, stored them
    const char* refusal;
  };
  // The board is one byte over its 16384. The options have a sound MAX_LEVEL of 40 before the
  // oversized text, so a table taken in part would show 40 instead of 120.
  const Stored cases[] = {
      {"MapData.txt", "map", R"([{"gid":3,"mid":1,"board_data":")" + std::string(kMostBoardBytes + 1, 'R') + R"("}])",
       "map table: board_data of 16385 bytes is longer than the 16384 that it may have"},
      {"Option.txt", "option",
       R"([{"option_id":"MAX_LEVEL","option_value":"40"},{"option_id":"ABTEST_ON","option_value":")" +
           std::string(325, '1') + R"("}])",
       "option table: option_value of 325 bytes is longer than the 256 that it may have"},
  };
  // Level 3's board as the game ships it and the server serves it.
  const auto expectLevel3sOwnBoard = [] {
    // The assertion leaves the lambda before at() could throw on a missing level.
    ASSERT_TRUE(MapData::dicArrayServerMapData.contains(3));
    EXPECT_THAT(MapData::dicArrayServerMapData.at(3).at(0)->board_data, testing::StartsWith("0,0,0,R,R,R,0,0,0,"));
  };
  // True if the stored version list names the table. Having no version list counts as false too.
  const auto versionOf = [](const char* table) {
    const auto versions = LocalDataManager::GetTableVersion();
    return versions && std::ranges::find(versions->m_DATA_VERSION, table, &PacketDataTableVersion::table_name) !=
                           versions->m_DATA_VERSION.end();
  };
  Server();
  RunGame([&] { Sync(); });
  for (const Stored& stored : cases) {
    SCOPED_TRACE(stored.file);
    // Offline, the sync cannot replace the file. SaveFile puts the bad rows in place while the
    // version list still names the table, so by its version it is current and the fault has to be
    // found when the file is read.
    game.options.offline = true;
    RunGame([&] {
      Sync();
      ASSERT_TRUE(versionOf(stored.table));
      ASSERT_TRUE(LocalDataManager::SaveFile(false, stored.file, stored.rows));
    });
    RunGame([&] {
      Sync();
      EXPECT_EQ(ServerDataTable::MAX_LEVEL, 120);
      expectLevel3sOwnBoard();
      // Dropping the version makes the next online sync ask for this table. If it were kept, the
      // built-in copy would stay in use until the server's table changed.
      EXPECT_FALSE(versionOf(stored.table));
      const auto told = LinesWith(stored.refusal);
      ASSERT_EQ(told.size(), 1u) << "one line says which file, which text and its bound";
      EXPECT_THAT(told[0],
                  HasSubstr(fmt::format("{} is damaged ({}) and has been set aside", stored.file, stored.refusal)));
    });
    // The refused file is kept beside the others under a new name.
    EXPECT_TRUE(std::filesystem::exists(dataDir.Path() / (std::string(stored.file) + ".damaged")));

    game.options.offline = false;
    RunGame([&] { Sync(); });
    ASSERT_FALSE(TableRequests().empty());
    EXPECT_EQ(TableRequests().back(), '"' + std::string(stored.table) + '"');
    // One more start must ask for nothing, which shows that the fetched table was stored together
    // with its version.
    const auto requestsBefore = TableRequests().size();
    RunGame([&] {
      Sync();
      EXPECT_TRUE(versionOf(stored.table));
      EXPECT_EQ(ServerDataTable::MAX_LEVEL, 120);
      expectLevel3sOwnBoard();
    });
    EXPECT_EQ(TableRequests().size(), requestsBefore) << "the table fetched again is current";
  }
}

TEST_F(TableSyncTest, ATableThatCouldNotBeWrittenIsNotMarkedCurrent) {
  ServeCoins(51);
  RunAndExpectCoins(51);
  ServeCoins(52);
  const auto file = dataDir.Path() / "SpecCoin.txt";
  const std::string old = *Files::Read(file);
  // A folder in place of the file would be set aside when the table is read, so it stands in the way of the write's
  // temporary file instead.
  const auto temporary = std::filesystem::path(file).concat(".tmp");
  std::filesystem::remove(file);
  // The folder has something in it, so that it cannot simply be removed as an empty one could.
  std::filesystem::create_directories(temporary / "in the way");
  // The received 52 is used in this run although it could not be stored.
  RunAndExpectCoins(52);

  std::filesystem::remove_all(temporary);
  // The old file holds 51. Had the failed write been marked current, the next run would ask for
  // nothing and show 51; 52 shows that the table was fetched again.
  Files::Write(file, old);
  RunAndExpectCoins(52);
}

// The parameter tells when the limit rises: true for before the next start, false for while the
// player is in the lobby.
class NewLevelsTest : public TableSyncTest, public testing::WithParamInterface<bool> {};

TEST_P(NewLevelsTest, APlayerWhoHadClearedEverythingIsToldAndMovedOn) {
  ServeLevelLimit(20);
  RunGame([&] {
    Sync();
    // Level 20 of 20 with the flag set is the state of a player with nothing left to play. It is
    // stored here for the next start to read.
    Prefs::Protected().SetInt("LocalGid", 20);
    Prefs::Protected().SetBool("AllClearedLevel", true);
  });
  if (const bool duringSplash = GetParam(); duringSplash) {
    ServeLevelLimit(40);
  } else {
    ReachLobby(game);
    ServeLevelLimit(40);
    // The player is past the start's own sync, so a second load is begun by hand to bring the new
    // limit.
    GameDataLoadManager::Instance().StartLoadData();
  }
  game.Until("New Levels!");
  // Level 20 was cleared under the old limit, so play goes on at 21 and the flag falls.
  EXPECT_EQ(PlayerDataManager::Instance().CurrentLevelNo, 21);
  EXPECT_FALSE(PlayerDataManager::Instance().AllLevelCleared);

  ReachLobby(game);
  EXPECT_EQ(GameDataLoadManager::Instance().LobbyLoadedLevelBallCount, 40);
}

INSTANTIATE_TEST_SUITE_P(DuringSplash, NewLevelsTest, testing::Bool());

TEST_F(TableSyncTest, ReceivedBlockCollectStepsHoldFromTheSyncOn) {
  // The third row shares block_order 1 with the first but has event_type 1. It must be left out,
  // or there would be three steps, or step 1 would want 11 instead of 77.
  Files::Write(Server().TablesDir() / "collect.json",
               R"([{"id":1,"block_order":1,"event_type":0,"goal_type":2,"collect_count":77,"reward_type":30},
                   {"id":2,"block_order":2,"event_type":0,"goal_type":3,"collect_count":99,"reward_type":30},
                   {"id":3,"block_order":1,"event_type":1,"goal_type":4,"collect_count":11,"reward_type":30}])");
  // The steps must hold in the run that receives them and again in the one after it, when the
  // table has not changed.
  for (const char* run : {"the sync", "the next start"}) {
    SCOPED_TRACE(run);
    RunGame([&] {
      Sync();
      const auto& steps = ServerDataTable::Instance().m_dicTableCurrentCollectData;
      ASSERT_EQ(steps.size(), 2u);
      EXPECT_EQ(steps.at(1).collect_count, 77);
      EXPECT_EQ(steps.at(2).goal_type, 3);
    });
  }
}

TEST_F(TableSyncTest, AHugeLevelLimitIsHeldToWhatTheMapCanHoldInASmallMachine) {
  ServeLevelLimit(INT_MAX);
  RunGame([&] {
#ifndef __SANITIZE_ADDRESS__  // which reserves far more address space than this
    // The address space is held to 4,000,000,000 bytes, so that anything laid out for 2147483647
    // levels would fail to get its memory. The limit has to be set before the lobby is built.
    const rlimit small{4'000'000'000, 4'000'000'000};
    ASSERT_EQ(setrlimit(RLIMIT_AS, &small), 0);
#endif
    ReachLobby(game);
    EXPECT_EQ(ServerDataTable::MAX_LEVEL, kMostLevels);
    EXPECT_EQ(GameDataLoadManager::Instance().LobbyLoadedLevelBallCount, kMostLevels);
    EXPECT_TRUE(Logged("option table: MAX_LEVEL 2147483647 is out of range; 100000 is used"));
    // A level must also be playable under that limit, not just shown on the map.
    Bot bot(game);
    bot.StartLevel(1);
    bot.Play();
  });
  // The other end of the range: a negative limit becomes 0, which the sync must survive as well.
  ServeLevelLimit(-5);
  RunGame([&] {
    Sync();
    EXPECT_EQ(ServerDataTable::MAX_LEVEL, 0);
    EXPECT_TRUE(Logged("option table: MAX_LEVEL -5 is out of range; 0 is used"));
  });
}

TEST(TableRows, NumbersOutOfRangeAreHeldWhereTheRowsAreRead) {
  std::string log;
  Log::AddListener([&log](Severity, std::string_view line) { log.append(line).append("\n"); });
  // The lowest int is raised by one, to a number whose negative still fits in an int. Fields are
  // held one by one: the coins and the price of the first row go to 0 while its reward_point keeps
  // its 7.
  const auto coins = Json::Parse<std::vector<PacketDataSpecCoin>>(
      R"([{"lid":-2147483648,"coin":-5,"price":-0.99,"reward_point":7}, {"lid":2,"coin":120,"price":4.99}])");
  ASSERT_TRUE(coins && coins->size() == 2);
  EXPECT_EQ((*coins)[0].lid, INT_MIN + 1);
  EXPECT_EQ((*coins)[0].coin, 0);
  EXPECT_EQ((*coins)[0].price, 0);
  EXPECT_EQ((*coins)[0].reward_point, 7);
  EXPECT_EQ((*coins)[1].coin, 120) << "a sound row is left alone";
  EXPECT_FLOAT_EQ((*coins)[1].price, 4.99f);

  const auto level = Json::Parse<PacketGameLevelData>(R"({"move_count":2147483647,"trophy_move_count":-1})");
  EXPECT_EQ(level->move_count, kMostMoves);
  EXPECT_EQ(level->trophy_move_count, -1) << "which means the moves of a normal play";
  // This range reaches below zero, so -2147483648 stops at -9999 and not at 0.
  const auto tries = Json::Parse<PacketDataSpecDynamicTry>(R"({"try_3":-2147483648,"try_4":4})");
  EXPECT_EQ(tries->try_3, -kMostMoves);
  EXPECT_EQ(tries->try_4, 4);
  EXPECT_THAT(log, HasSubstr("dynamic_try table: try_3 -2147483648 is out of range; -9999 is used"));
  const auto quests = Json::Parse<PacketDataDailyQuest>(
      R"({"DAILY_QUEST":[{"reward_amount":-30,"ratio":2147483647}],"REWARD":[{"reward_amount":-1}]})");
  EXPECT_EQ(quests->DAILY_QUEST[0].reward_amount, 0);
  EXPECT_EQ(quests->DAILY_QUEST[0].ratio, kWeightRange.most);
  EXPECT_EQ(quests->REWARD[0].reward_amount, 0);
  const auto slices = Json::Parse<std::vector<PacketDataChristmasRoulette>>(
      R"([{"discount_coupon":150,"ratio":10}, {"discount_coupon":-20}, {"discount_coupon":70}])");
  ASSERT_TRUE(slices && slices->size() == 3);
  EXPECT_EQ((*slices)[0].discount_coupon, 100) << "more than the whole price would pay for the pack";
  EXPECT_EQ((*slices)[1].discount_coupon, 0);
  EXPECT_EQ((*slices)[2].discount_coupon, 70);
  EXPECT_EQ(Json::Parse<PacketDataSpecCollect>(R"({"collect_count":30,"reward_count":-10})")->reward_count, 0);
  // The count comes as a text in quotes; it is read as a number and then held at 0.
  const auto notice = Json::Parse<PackageDataUserCSRewardData>(R"({"item_idx":1,"item_count":"-7"})");
  EXPECT_EQ(notice->item_count, 0);
  const auto backup = Json::Parse<BackupUserData>(R"({"gid":2147483647,"coin":-40,"booster_3":-2,"booster_4":6})");
  EXPECT_EQ(backup->gid, kMostLevels) << "the record saves a score for every level passed";
  EXPECT_EQ(backup->coin, -40) << "coins have no floor";
  EXPECT_EQ(backup->booster_3, 0);
  EXPECT_EQ(backup->booster_4, 6);
  EXPECT_THAT(log, HasSubstr("backup: booster_3 -2 is out of range; 0 is used"));
}

// Each table's rows, from "[{},{}]" onwards: as many as the table may have are read, and one more refuses the text.
std::string EmptyRows(std::size_t count) {
  std::string text = "[";
  // The first row has no comma before it: 0 rows give [] and 3 give [{},{},{}].
  for (std::size_t row = 0; row < count; ++row) text += row ? ",{}" : "{}";
  return text + "]";
}

// Calls the lambda once for each type in Rows, in the order given, with a trace that names the
// table at fault. A type needs kTable and kMostRows to be listed. ParseBounded takes the full
// number of rows and refuses one more, while Parse reads the longer text whole. value_or turns a
// refusal into a size of 0, so the comparison fails with a readable number.
template <class... Rows>
void ExpectRowsBounded(std::string& log) {
  (
      [&log] {
        SCOPED_TRACE(Rows::kTable);
        const std::string most = EmptyRows(Rows::kMostRows), past = EmptyRows(Rows::kMostRows + 1);
        EXPECT_EQ(Json::ParseBounded<std::vector<Rows>>(most).value_or(std::vector<Rows>()).size(), Rows::kMostRows);
        EXPECT_FALSE(Json::ParseBounded<std::vector<Rows>>(past));
        EXPECT_EQ(Json::Parse<std::vector<Rows>>(past).value_or(std::vector<Rows>()).size(), Rows::kMostRows + 1)
            << "a stored file, written from a reply that was taken, is read as it is";
        EXPECT_THAT(log, HasSubstr(fmt::format("{}: {} rows are more than the {} that it may have", Rows::kTable,
                                               Rows::kMostRows + 1, Rows::kMostRows)));
      }(),
      ...);
}

TEST(TableRows, ATableOfMoreRowsThanTheGameCouldNeedIsRefusedWhole) {
  std::string log;
  Log::AddListener([&log](Severity, std::string_view line) { log.append(line).append("\n"); });
  // A new kind of table row has to be added to this list, or its bound goes unchecked here.
  ExpectRowsBounded<PacketDataTableVersion, PacketDataSpecCoin, PacketDataOption, PacketDataSpecEvent,
                    PacketDataSpecEventReward, PacketDataSpecCollect, PacketDataSpecDynamicSuc,
                    PacketDataSpecDynamicTry, PacketDataInterstitialAd, PacketDataChristmasCoinPackage,
                    PacketDataChristmasPackage, PacketDataChristmasRoulette, PacketDataDailyQuest_QuestElement,
                    PacketDataDailyQuest_RewardElement, PacketGameLevelData, PacketGameMapData>(log);
  EXPECT_EQ(PacketGameLevelData::kMostRows, static_cast<std::size_t>(kMostLevels)) << "a header for every level";
}

TEST(TableRows, ATextPastItsBoundRefusesTheWholeTextButANoticesMessageIsCut) {
  std::string log;
  Log::AddListener([&log](Severity, std::string_view line) { log.append(line).append("\n"); });
  const auto board = [](std::size_t bytes) {
    return R"([{"gid":3,"board_data":")" + std::string(bytes, 'R') + R"("}])";
  };
  const auto most = Json::ParseBounded<std::vector<PacketGameMapData>>(board(kMostBoardBytes));
  ASSERT_TRUE(most);
  EXPECT_EQ(most->at(0).board_data.size(), kMostBoardBytes);
  // The number of rows is held by ParseBounded and not by Parse, but the length of a text is held
  // by both, so both calls must refuse 16385 bytes.
  EXPECT_FALSE(Json::ParseBounded<std::vector<PacketGameMapData>>(board(kMostBoardBytes + 1)));
  EXPECT_FALSE(Json::Parse<std::vector<PacketGameMapData>>(board(kMostBoardBytes + 1)))
      << "nor is a stored file read with it, so that the built-in boards serve";
  EXPECT_THAT(log,
              HasSubstr("map table: board_data of 16385 bytes is longer than the 16384 that it may have; the whole "
                        "text is refused"));
  EXPECT_FALSE(Json::Parse<ResPacketLoadUserData>(R"({"f_USER_DATA":{"gid":3,"etc_1":")" +
                                                  std::string(kMostBackupMarksBytes + 1, '{') + R"("}})"))
      << "an optional text is held as well";
  // null is no text, so there is no length to hold and the backup is read.
  EXPECT_TRUE(Json::Parse<ResPacketLoadUserData>(R"({"f_USER_DATA":{"gid":3,"etc_1":null}})"));

  // Three bytes a letter: the cut falls at the end of the last whole one.
  std::string letters;
  while (letters.size() <= kMostNoticeBytes) letters += "죄송";
  // The loop above adds six bytes at a time and stops at 1026, the first multiple of six over
  // 1024.
  const auto notices = Json::ParseBounded<ResPacketUserCSReward>(
      R"({"m_USER_NOTICE":{"result":"success","user_notice":[{"nid":1,"message":")" + letters +
      R"(","item_idx":1,"item_count":5},{"nid":2,"message":"Sorry!"}]}})");
  ASSERT_TRUE(notices);
  const auto& list = notices->m_USER_NOTICE.user_notice;
  ASSERT_EQ(list.size(), 2u);
  // In whole numbers 1024 / 3 * 3 is 1023: 341 letters are kept, and the 1024th byte, which would
  // begin a split letter, is dropped. The rest of the record and the next notice are read as
  // usual.
  EXPECT_EQ(list[0].message, letters.substr(0, kMostNoticeBytes / 3 * 3));
  EXPECT_EQ(list[0].item_count, 5);
  EXPECT_EQ(list[1].message, "Sorry!");
  EXPECT_THAT(log, HasSubstr(fmt::format("support notice: message of {} bytes is longer than the 1024 that it may "
                                         "have; it is cut there",
                                         letters.size())));
}

// A number is read only with its range, or marked as one that is only compared, and a text only with its most bytes;
// anything else is read plain.
template <class T>
concept ListedPlain = requires(CheckedFields& list, T& field) {
  list.Other("field", field);
};
// Asks the compiler whether such a call is well formed. Nothing runs, so the 1 is just a stand for
// some number of bytes.
template <class T>
concept ListedWithBytes = requires(CheckedFields& list, T& field) {
  list.Text("field", field, 1);
};
template <class T>
concept ListedAsSent = requires(CheckedFields& list, T& field) {
  list.Number("field", field, kAsSent);
};
// The range from T() to T() is never applied; it merely has to be of the right type for the field.
template <class T>
concept ListedWithRange = requires(CheckedFields& list, T& field) {
  list.Number("field", field, {T(), T()});
};
// A field listed in the wrong way must not compile. If CheckedFields were loosened so that a bare
// number or text passed through Other, these lines would stop the build.
static_assert(!ListedPlain<int> && !ListedPlain<float> && !ListedPlain<std::optional<int>> && !ListedPlain<GoalTarget>);
static_assert(ListedWithRange<int> && ListedWithRange<float> && ListedAsSent<GoalTarget>);
static_assert(!ListedPlain<std::string> && !ListedPlain<std::optional<std::string>>);
static_assert(ListedWithBytes<std::string> && ListedWithBytes<std::optional<std::string>> && !ListedWithBytes<int>);
// A list of rows has neither a range nor a length in bytes of its own, so Other takes it.
static_assert(ListedPlain<std::vector<PacketDataOption>> && !ListedWithBytes<std::vector<PacketDataOption>>);
static_assert(!ListedAsSent<std::string> && !ListedWithRange<std::string>);

// One bad reply: what the server is to send for a table, and a part of the warning that the game
// must log for it.
struct OversizedTable {
  const char* file;  // in the server's tables folder
  std::string text;
  std::string warning;
  const char* name = nullptr;  // the test's, where it is not the file's
};

class OversizedTableTest : public TableSyncTest, public testing::WithParamInterface<OversizedTable> {
 protected:
  // The stored tables and their versions, byte for byte.
  std::map<std::string, std::string> StoredFiles() {
    // Picks the files that end in .txt, so temporary and set-aside copies do not enter the
    // comparison. A version recorded for a refused table would show as a difference.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir.Path())) {
      if (entry.path().extension() == ".txt") files[entry.path().filename()] = *Files::Read(entry.path());
    }
    return files;
  }
};

TEST_P(OversizedTableTest, IsRefusedWholeAndAskedForAgainUntilAGoodOneComes) {
  const auto served = Server().TablesDir() / GetParam().file;
  // The good text is kept to be put back at the end. The file's stem is also the name by which the
  // game asks for the table.
  const std::string good = *Files::Read(served);
  const std::string name = served.stem();
  // A first sync with sound tables fills the data folder, so there is something that a bad reply
  // could spoil.
  RunGame([&] { Sync(); });
  const auto stored = StoredFiles();

  Files::Write(served, GetParam().text);
  for (const char* run : {"the first sync", "the next one, which asks for it again"}) {
    SCOPED_TRACE(run);
    RunGame([&] {
      Sync();
      const auto told = LinesWith(GetParam().warning);
      ASSERT_EQ(told.size(), 1u);
      EXPECT_THAT(told[0], testing::StartsWith(fmt::format(
                               R"(WebCommand.UnPack Exception(The reply to game_data (the tables "{}") is refused: {})",
                               name, GetParam().warning)));
      EXPECT_THAT(LinesWith("refused"), testing::ElementsAre(told[0])) << "and nothing else is told of it";
      EXPECT_FALSE(Logged("not the JSON of"));
      EXPECT_EQ(ServerDataTable::MAX_LEVEL, 120);
      // The first map case numbers 200001 boards for level 13, so a table taken even in part would
      // give that level more boards than its one.
      EXPECT_EQ(MapData::dicArrayServerMapData.at(13).size(), 1u);
    });
    // The refused table left no version behind, so both runs ask for it, and for nothing else. The
    // stored files must not differ by a byte.
    EXPECT_EQ(TableRequests().back(), '"' + name + '"');
    EXPECT_EQ(StoredFiles(), stored);
  }

  Files::Write(served, good);
  RunGame([&] {
    Sync();
    EXPECT_FALSE(Logged("is refused"));
  });
  EXPECT_EQ(TableRequests().back(), '"' + name + '"');
  const auto requestsBefore = TableRequests().size();
  RunGame([&] { Sync(); });
  EXPECT_EQ(TableRequests().size(), requestsBefore) << "the good table's version is recorded";
}

TEST_F(TableSyncTest, AReplyPastTheCapIsRefusedWithOneWarningThatNamesTheRequestAndTheCap) {
  RunGame([&] { Sync(); });
  // The value alone is as long as the cap, so with the JSON around it the reply is over.
  Files::Write(Server().TablesDir() / "option.json",
               R"([{"option_id":"MAX_LEVEL","option_value":")" + std::string(kMaxReplyBytes, '7') + R"("}])");
  RunGame([&] {
    Sync();
    const auto warnings = LinesWith("is larger than the 33554432 bytes that it may bring");
    ASSERT_EQ(warnings.size(), 1u);
    // The line starts with Http Error and not with the unpacking exception, so the reply is turned
    // down before it is unpacked.
    EXPECT_THAT(
        warnings[0],
        testing::MatchesRegex(
            R"(Http Error\(.*/game_data\): The reply to game_data \(the tables ".*option.*"\) is refused: .*)"));
    EXPECT_EQ(ServerDataTable::MAX_LEVEL, 120);
  });
}

// Fills a row pattern with the numbers from 1 to count: two rows of {{"id":{}}} give
// [{"id":1},{"id":2}], as doubled braces stand for single ones. The last row brings the closing
// bracket, so count must be at least 1. fmt::runtime is needed because the pattern is not known
// when compiling.
std::string NumberedRows(std::size_t count, std::string_view pattern) {
  std::string text = "[";
  for (std::size_t row = 1; row <= count; ++row)
    text += fmt::format(fmt::runtime(pattern), row) + (row < count ? "," : "]");
  return text;
}

// Each case is one past its bound: a row more than 100000, 200000 or 1000, or a byte more than
// 16384. In the daily quest case the rows sit in a member of an object, so the count has to hold
// there too.
INSTANTIATE_TEST_SUITE_P(
    Tables, OversizedTableTest,
    testing::Values(OversizedTable{"game.json", NumberedRows(kMostLevelRows + 1, R"({{"gid":{}}})"),
                                   "game table: 100001 rows are more than the 100000"},
                    OversizedTable{"map.json", NumberedRows(kMostBoardRows + 1, R"({{"gid":13,"mid":{}}})"),
                                   "map table: 200001 rows are more than the 200000"},
                    OversizedTable{"option.json", NumberedRows(kMostTuningRows + 1, R"({{"option_id":"KEY_{}"}})"),
                                   "option table: 1001 rows are more than the 1000"},
                    OversizedTable{
                        "map.json",
                        R"([{"gid":13,"mid":1,"board_data":")" + std::string(kMostBoardBytes + 1, 'R') + R"("}])",
                        "map table: board_data of 16385 bytes is longer than the 16384", "board_data"},
                    OversizedTable{"mellow_pup_trail.json",
                                   R"({"DAILY_QUEST_CHANGE_COUNT":1,"REWARD":[],"DAILY_QUEST":)" +
                                       NumberedRows(kMostTuningRows + 1, R"({{"id":{}}})") + "}",
                                   "daily quest table: 1001 rows are more than the 1000"}),
    [](const auto& info) {
      // Test names must be unique within the suite. map.json serves two cases, so one of them
      // brings its own name, board_data.
      return info.param.name ? info.param.name : std::filesystem::path(info.param.file).stem().string();
    });

TEST_F(TableSyncTest, OptionsKeepTheirValueUntilATableNamesThem) {
  Sync();
  auto& tables = ServerDataTable::Instance();
  tables.LoadTableSpecOption({{"SESSION_TIME_MINUTE", "7"}, {"CP_ENABLE", "1"}, {"TUTORIAL_LV_3", "77"}});
  // The second load names none of the first one's options, so those must keep their values. A text
  // that is no number counts as 0: "soon" gives 0, and "true" gives false where "1" gives true.
  tables.LoadTableSpecOption({{"AD_REWARD_LEVEL", "soon"}, {"SpecialOfferView", "true"}});
  EXPECT_EQ(tables.SessionTimeMinute, 7);
  EXPECT_TRUE(tables.EnableMorvaneCrossPromotion);
  EXPECT_EQ(tables.AD_REWARD_LEVEL, 0);
  EXPECT_FALSE(tables.SpecialOfferView);
  // TUTORIAL_LV_3 fills the third place, index 2; a level that no tutorial has gives -1.
  EXPECT_EQ(tables.GetTutorialIndex(77), 2);
  EXPECT_EQ(tables.GetTutorialIndex(78), -1);
}

TEST_F(TableSyncTest, EveryNumberOfTheOptionsIsHeldToWhatTheGameCanUseAndKeepsItsMeaning) {
  Sync();
  auto& tables = ServerDataTable::Instance();
  const auto party = [&tables] { return tables.CServerDataTable->GetData<ServerDataPartyTime>(); };
  struct Case {
    const char* key;
    const char* value;
    // A function, since the value has to be read after the rows are loaded and not while the cases
    // are listed.
    std::function<int()> setting;
    int expected;
  };
  // Some values go to the nearest bound: -30 minutes become 0, and AD_REWARD_LEVEL stops at
  // 100001, one past the last level. Others do not: 2 for AD_REWARD_SPIN_ONOFF gives 0, -1 for
  // BLOCK_COLLECT_ONOFF gives 1, and tutorial level 100001 gives 0 and not 100000.
  const Case cases[] = {
      {"SESSION_TIME_MINUTE", "-30", [&] { return tables.SessionTimeMinute; }, 0},
      {"TUTORIAL_LV_2", "100001", [&] { return tables.TutorialOpenLevel[1]; }, 0},
      {"TUTORIAL_LV_3", "-4", [&] { return tables.TutorialOpenLevel[2]; }, 0},
      {"TUTORIAL_LV_4", "100000", [&] { return tables.TutorialOpenLevel[3]; }, 100'000},
      {"HALLOWEEN_AUTO_POPUP", "7", [&] { return tables.HalloweenAutoPopup; }, 1},
      {"AD_REWARD_SPIN_ONOFF", "2", [&] { return tables.AD_REWARD_SPIN_ONOFF; }, 0},
      {"AD_REWARD_INGAMEITEM_ONOFF", "-1", [&] { return tables.AD_REWARD_INGAMEITEM_ONOFF; }, 0},
      {"ABTEST_ON", "1", [&] { return tables.ABTEST_ON; }, 1},
      {"TROPHY_MODE_ON_OFF", "5", [&] { return tables.TROPHY_MODE_ON_OFF; }, 1},
      {"BLOCK_COLLECT_ONOFF", "-1", [&] { return tables.BLOCK_COLLECT_ONOFF; }, 1},
      {"AD_REWARD_LEVEL", "2147483647", [&] { return tables.AD_REWARD_LEVEL; }, kMostLevels + 1},
      {"AD_INT_START_LEVEL", "-8", [&] { return tables.AD_INT_START_LEVEL; }, 0},
      {"BLOCK_COLLECT_DATE", "2147483647", [&] { return tables.BLOCK_COLLECT_DATE; }, kEventDaysRange.most},
      {"BLOCK_COLLECT_NEXT_DATE", "-3", [&] { return tables.BLOCK_COLLECT_NEXT_DATE; }, 0},
      {"PARTY_TIME_LEVEL_FAILED_MAX_AD", "-2", [&] { return party()->MaxAvailableAdCountForKeepGoalCount(); }, 0},
      {"PARTY_TIME_LEVEL_CONSECUTIVE_FAILURES_AD", "3", [&] { return party()->LevelFailureCountForFreeGoalAd(); }, 3},
  };
  std::vector<PacketDataOption> rows;
  for (const Case& option : cases) rows.push_back({option.key, option.value});
  // The rows go in together, as from one table, so an option that spoiled another would show.
  tables.LoadTableSpecOption(rows);
  for (const Case& option : cases) {
    SCOPED_TRACE(option.key);
    EXPECT_EQ(option.setting(), option.expected);
    // A warning is expected exactly where the value used differs from the one sent: 100000 for
    // TUTORIAL_LV_4 is taken as it is and stays silent.
    EXPECT_EQ(Logged(fmt::format("option table: {} {} is out of range", option.key, option.value)),
              option.expected != Strings::ToInt(option.value));
  }
}

TEST_F(TableSyncTest, BlockCollectWindowsOfTheLongestDaysFollowOneAnother) {
  Sync();
  auto& tables = ServerDataTable::Instance();
  tables.LoadTableSpecOption({{"BLOCK_COLLECT_ONOFF", "1"},
                              {"BLOCK_COLLECT_STARTTIME", "2026.01.02"},
                              {"BLOCK_COLLECT_DATE", "2147483647"},
                              {"BLOCK_COLLECT_NEXT_DATE", "2147483647"}});
  Prefs::Plain().SetString("CollectStartDate", "1500.01.01");
  auto& timer = ZNTimer::Instance();
  // Read before SetStartTime, which moves this number on by one.
  const int window = timer.GetEventTime();
  timer.SetStartTime();
  // One round is a window and a gap, both held to kEventDaysRange.most days, hence the factor 2.
  // Written as 2.0 it makes the product a double, which cannot overflow as an int could.
  const DateTime next = StoredTime::Parse("2026.01.02").value().AddDays(window * 2.0 * kEventDaysRange.most);
  EXPECT_EQ(StoredTime::Parse(timer.GetStartTime()), next) << "each window and gap a century long";
  EXPECT_EQ(timer.GetEventTime(), window + 1);
}

TEST_F(TableSyncTest, ServerTextsFallBackOnEnglishAndFillTheirTags) {
  Sync();
  // The raw string passes both backslashes on to JSON, which reads them as one, so the stored text
  // has a backslash and an n. The lookup gives a line break for them.
  LocalDataManager::SaveFile(false, "LangEN.txt",
                             R"([{"lang_key": "GOAL", "lang_value": " Level [LEVEL]\\n[NAME][CURRENCY] "},
                                                     {"lang_key": "GOAL", "lang_value": "second"}])");
  auto& tables = ServerDataTable::Instance();
  tables.LoadLangTableFromLocalFile();
  // The outer spaces are trimmed and [LEVEL] becomes 7. [NAME] becomes [COIN], which is then
  // filled with 3 in its turn, so the order of the replacements matters. [CURRENCY] is given no
  // value and stays as it is. Of two rows with the same key the first one wins.
  EXPECT_EQ(tables.GetLangValueParam("GOAL", {.level = 7, .name = "[COIN]", .coin = 3}), "Level 7\n3[CURRENCY]");
  // A key without a row gives an empty text and not the key itself.
  EXPECT_EQ(tables.GetLangValue("UNKNOWN"), "");
}

}  // namespace
}  // namespace Fizzgrove
