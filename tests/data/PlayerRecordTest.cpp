/*
 * Changes the player record through its manager, or plants raw entries in the two preference
 * stores, and checks what is read back, often in a later run of the game. What one run stores is
 * there for the next, so several tests loop over runs while moving the clock or counting requests.
 * Raw entries are written after Prepare and before the first call of Player, because the record
 * takes its values from them as it loads.
 */
#include <sys/resource.h>

#include <climits>

#include "data/PlayerDataManager.h"
#include "net/ServerDataTable.h"
#include "shop/PurchaseGrant.h"
#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

constexpr ItemEarnedBy kGift = ItemEarnedBy::Event_Reward;

class PlayerRecordTest : public GameTest {
 protected:
  // Steps the game until the record has loaded, so a test must plant its entries before the first
  // call.
  PlayerDataManager& Player() {
    game.Until([] { return PlayerDataManager::Instance().IsLoaded(); }, "the player record");
    return PlayerDataManager::Instance();
  }
};

TEST_F(PlayerRecordTest, ProgressCoinsAndBoostersSurviveAKill) {
  RunGameAndKill([&] {
    auto& player = Player();
    EXPECT_TRUE(player.IsFirstAppInstall && player.IsFirstPlayer);
    EXPECT_THAT(player.BoosterCount, testing::Each(1));
    player.UpdateLevelScore(1, 900, 2);
    player.UpdateLevelScore(2, 900, 3);
    player.RewardServerItem(ServerItemIndex::Coin, 30, kGift);
    player.DecreaseCoin(9);
    player.RewardServerItem(ServerItemIndex::BoosterVBomb, 2, kGift);
    // Time grants add up: two hours are given and one passes before the record is read again,
    // which leaves 3600 seconds.
    player.RewardServerItem(ServerItemIndex::PreBoosterHBombTime, 3600, kGift);
    player.RewardServerItem(ServerItemIndex::PreBoosterHBombTime, 3600, kGift);
    // This reward changes neither the coins nor a booster count, as the values after the restart
    // show.
    player.RewardServerItem(static_cast<ServerItemIndex>(9), 5, kGift);
    // Taking three from a count of one stops at zero instead of going to -2.
    player.UpdateBoosterData(BoosterType::Hammer, -3);
    // The kill follows this single step, so whatever is checked afterwards must have been stored
    // by then.
    game.Step();
  });

  game.options.now = game.options.now.AddHours(1);
  auto& player = Player();
  EXPECT_FALSE(player.IsFirstAppInstall || player.IsFirstPlayer || player.IsFirstSession);
  EXPECT_EQ(player.CurrentLevelNo, 3);
  EXPECT_EQ(player.Coin, 21);
  // Each count starts at one: the first, the hammer, was driven to zero and the fifth gained two.
  EXPECT_THAT(player.BoosterCount, testing::ElementsAre(0, 1, 1, 1, 3, 1, 1, 1));
  EXPECT_NEAR(player.GetBoosterLeftTime(BoosterType::PreHBomb), 3600, 2);
  EXPECT_EQ(player.GetBoosterLeftTime(BoosterType::PreSimpleBomb), 0);
  // The frontier is at level 3, so there is one entry for each of the two levels passed.
  EXPECT_EQ(Prefs::Protected().GetString("LvS"), "[0,0]");
}

TEST_F(PlayerRecordTest, AWinMovesOnlyTheFrontierAndNeverBack) {
  struct Case {
    int limit, frontier, won;
    int frontierAfter;
    bool allCleared, bonus;
  };
  auto& player = Player();
  // In turn: an ordinary win, a win on a bonus level, a replay of that level below the frontier, a
  // win on the last level, and a frontier already beyond the limit. The replay of level 10 earns
  // no bonus, and at or past the limit the frontier stays put.
  for (const Case& win : std::vector<Case>{{40, 9, 9, 10, false, false},
                                           {40, 10, 10, 11, false, true},
                                           {40, 11, 10, 11, false, false},
                                           {40, 40, 40, 40, true, true},
                                           {40, 55, 55, 55, true, false}}) {
    SCOPED_TRACE(fmt::format("level {} won at {}", win.won, win.frontier));
    ServerDataTable::MAX_LEVEL = win.limit;
    player.CurrentLevelNo = win.frontier;
    // The cases share one manager, so a flag set by an earlier case would otherwise carry over
    // into the next.
    player.AllLevelCleared = player.isBonusLevelClear = false;
    player.UpdateLevelScore(win.won, 1000, 1);
    EXPECT_EQ(Prefs::Protected().GetInt("LocalGid"), win.frontierAfter);
    // The win moves the stored level at once, while this value still shows the level from before
    // it.
    EXPECT_EQ(player.LazyCurrentLevelNo, win.frontier);
    EXPECT_EQ(player.AllLevelCleared, win.allCleared);
    EXPECT_EQ(player.isBonusLevelClear, win.bonus);
    EXPECT_EQ(player.isNewStageClear, win.won == win.frontier);
  }

  // Left standing, the flag would make the next sync skip a level.
  ServerDataTable::MAX_LEVEL = 60;
  // The last case left the frontier at 55. With the limit raised to 60 the same win moves on to 56
  // and takes the flag down.
  player.UpdateLevelScore(55, 1000, 1);
  EXPECT_EQ(player.CurrentLevelNo, 56);
  EXPECT_FALSE(player.AllLevelCleared);
}

TEST_F(PlayerRecordTest, AHugeStoredLevelIsHeldToWhatTheRecordsCanHold) {
  RunGame([&] {
#ifndef __SANITIZE_ADDRESS__  // which reserves far more address space than this
    // Four gigabytes are too few for a list sized by the stored level: INT_MAX entries of four
    // bytes would need more than eight.
    const rlimit small{4'000'000'000, 4'000'000'000};
    ASSERT_EQ(setrlimit(RLIMIT_AS, &small), 0);
#endif
    game.Prepare();
    Prefs::Protected().SetInt("LocalGid", INT_MAX);
    auto& player = Player();
    EXPECT_EQ(player.CurrentLevelNo, kMostLevels);
    EXPECT_TRUE(Logged("preferences: LocalGid 2147483647 is out of range; 100000 is used"));
    player.UpdateLevelScore(1, 900, 2);  // which saves a score for every level passed
    // With the frontier at 100000, levels 1 to 99999 are passed, and 99999 entries have 99998
    // commas between them.
    EXPECT_EQ(std::ranges::count(Prefs::Protected().GetString("LvS"), ','), kMostLevels - 2);
  });
}

TEST_F(PlayerRecordTest, LoginsCountOnlyAFullDayApartAndTheDeviceIdStays) {
  const DateTime install = game.options.now;
  // Hours are measured from the install. The login at 25 counts because the last one counted was
  // at 0, while the one at 48 comes only 23 hours after that and does not.
  for (const auto& [hours, logins] : {std::pair(0, 1), std::pair(23, 1), std::pair(25, 2), std::pair(48, 2)}) {
    game.options.now = install.AddHours(hours);
    RunGame([&] {
      EXPECT_EQ(Player().DailyLoginCount, logins);
      // The id ends in the time of the install and not of the current run, so it must have been
      // kept since the first one.
      EXPECT_THAT(PlayerDataManager::GetDeviceID(), testing::EndsWith(fmt::format("-{}", install.UnixSeconds())));
      EXPECT_EQ(Player().adtest_type, "b");
    });
  }
}

TEST_F(PlayerRecordTest, AnOldPlayerKeepsTheClassicLobbyAndSurvivesUnreadableEntries) {
  game.Prepare();
  // An earlier login on record marks the player as an old one and selects "a", where a fresh
  // install gets "b".
  Prefs::Plain().SetString("LastLoginDateTime", "2025-01-01 10:00:00");
  Prefs::Plain().SetString("OfferData", "2_x");
  for (const char* key : {"LvS", "BoosterTime_5", "LastLoginTime", "LastReview"})
    Prefs::Protected().SetString(key, "?");
  EXPECT_EQ(Player().adtest_type, "a");
  EXPECT_EQ(Player().DailyLoginCount, 1);
  EXPECT_EQ(Player().GetBoosterLeftTime(BoosterType::PrePlusMove), 0);
  // The second field of "2_x" is not a number, so the offer reads as never shown.
  EXPECT_EQ(Player().offerData.LevelOfferAppear, -1);
}

TEST_F(PlayerRecordTest, TheCountryIsLookedUpUntilKnownAndTheKeyStaysOutOfTheLog) {
  // The first lookup fails and leaves the country empty, the second run asks again and stores US,
  // and the third reads it from the record. That makes two requests in three runs.
  Server().Fail("json/", "500", 0, 1);
  for (const char* country : {"", "US", "US"}) {
    RunGame([&] {
      game.Wait(0.5f);
      EXPECT_EQ(Player().countryCode, country);
      EXPECT_FALSE(Logged(Settings::Text("geoIp.key")));
    });
  }
  EXPECT_EQ(Server().Requests("json/").size(), 2u);
}

TEST_F(PlayerRecordTest, CouponsAlternateAndThePiggyBankIsCapped) {
  auto& player = Player();
  // 95 and 10 make 105 points. A coupon costs 100, so using it leaves 5.
  player.SaveShopSalePoint(95);
  player.RewardServerItem(ServerItemIndex::CouponPoint, 10, kGift);
  EXPECT_TRUE(player.GetSaleCoupon());
  player.SaveAndUpdateShopSalePoint(0, true);
  EXPECT_FALSE(player.GetSaleCoupon());
  EXPECT_EQ(player.GetShopSalePoint(), 5);
  EXPECT_EQ(player.GetSalePrice(), 50);
  player.SaveAndUpdateShopSalePoint(200, true);
  player.SaveAndUpdateShopSalePoint(0, true);
  EXPECT_TRUE(player.GetSaleCoupon());
  // The price changes with each coupon used, from 50 after the first to 20 after the next.
  EXPECT_EQ(player.GetSalePrice(), 20);

  player.SavePigCoin(290);
  // 290 and 20 would make 310, but the bank stops at 300.
  player.SavePigCoin(20);
  EXPECT_EQ(player.getPigCoin(), 300);
}

// Read from a damaged or edited file, each of these is held to what the game can use, and only a later change writes
// the held value back.
// The support notices already granted: none in a record from before the list or in one that does not read, and of
// any other, every one, in order, for the server may still list them all.
TEST_F(PlayerRecordTest, TheGrantedNoticesReadBackAsNoneWhenAbsentOrDamagedAndWholeInOrderOtherwise) {
  // The stored list runs down from 300 to 1 while the expected one runs up, so reading has to sort
  // as well as keep everything.
  std::string many = "[300";
  for (int nid = 299; nid >= 1; --nid) many += fmt::format(",{}", nid);
  many += ']';
  std::vector<int> all(300);
  std::iota(all.begin(), all.end(), 1);
  // One bad element or a missing bracket discards the whole list, not just the damaged part. A
  // repeated number is kept once, so [9, 4, 9] reads as 4 and 9.
  const std::vector<std::pair<std::optional<std::string>, std::vector<int>>> cases{
      {std::nullopt, {}}, {R"({"nid": 4})", {}}, {"[4, [5]]", {}}, {"[4, 9", {}}, {"[9, 4, 9]", {4, 9}}, {many, all}};
  for (const auto& [stored, kept] : cases) {
    RunGame([&] {
      game.Prepare();
      if (stored) {
        Prefs::Protected().SetString("GrantedNotices", *stored);
      } else {
        // Makes sure the key is absent, whatever Prepare or an earlier run has stored.
        Prefs::Protected().Delete("GrantedNotices");
      }
      // Cuts the stored text short, so that a failure doesn't print all 300 numbers.
      EXPECT_EQ(Player().grantedNotices, kept) << stored.value_or("(absent)").substr(0, 20);
    });
  }
}

TEST_F(PlayerRecordTest, StoredBalancesOutOfRangeAreHeldWhereTheyAreRead) {
  game.Prepare();
  Prefs::Protected().SetInt("Booster_2", -4);
  Prefs::Protected().SetInt("SlotLuckyGaugeValue", INT_MAX);
  Prefs::Protected().SetInt("SaintSlotLuckyGaugeValue", -1);
  Prefs::Plain().SetInt("PigCoin", 5000);
  Prefs::Plain().SetInt("SalePoint", -30);
  auto& player = Player();
  EXPECT_EQ(player.BoosterCount[2], 0);
  EXPECT_EQ(player.SlotLuckyGaugeValue, 10);
  EXPECT_EQ(player.SaintSlotLuckyGaugeValue, 0);
  EXPECT_EQ(player._pigCoin, 300);
  EXPECT_EQ(player._salePoints, 0);
  for (const char* line : {"preferences: Booster_2 -4 is out of range; 0 is used",
                           "preferences: SlotLuckyGaugeValue 2147483647 is out of range; 10 is used",
                           "preferences: SaintSlotLuckyGaugeValue -1 is out of range; 0 is used",
                           "preferences: PigCoin 5000 is out of range; 300 is used",
                           "preferences: SalePoint -30 is out of range; 0 is used"}) {
    EXPECT_TRUE(Logged(line)) << line;
  }
  // Reading corrects the values in memory only, and the entries keep what was planted.
  EXPECT_EQ(Prefs::Plain().GetInt("PigCoin"), 5000);
  EXPECT_EQ(Prefs::Protected().GetInt("Booster_2"), -4);

  // Broken, the bank pays no more than it can hold.
  PurchaseGrant{.coins = player._pigCoin, .fromPiggyBank = true}.Apply();
  EXPECT_EQ(player.Coin, 300);
  EXPECT_EQ(Prefs::Plain().GetInt("PigCoin"), 0);
  // A full coupon's worth of points makes a coupon, with none owed from the damaged balance.
  player.RewardServerItem(ServerItemIndex::CouponPoint, 100, kGift);
  // Counting on from -30 would give 70 points, too few for a coupon. Counting from the held zero
  // gives exactly 100.
  EXPECT_TRUE(player.GetSaleCoupon());
}

TEST_F(PlayerRecordTest, TheCollectCycleWrapsAlsoWithAGappedOrEmptyTable) {
  auto& player = Player();
  auto& rows = ServerDataTable::Instance().m_dicTableCollectData;
  // The two rows tell the possible limits apart: order 3 is kept although there are only two rows,
  // and order 4 wraps to 0 although an id goes up to 7. The highest event_type decides.
  rows = {{1, {.id = 1, .event_type = 0}}, {7, {.id = 7, .event_type = 3}}};
  player.SaveCollectOrder(3);
  EXPECT_EQ(player.GetCollectOrder(), 3);
  player.SaveCollectOrder(4);
  EXPECT_EQ(player.GetCollectOrder(), 0);
  // rows refers to the live table, so clearing it takes effect at once, and with no row left even
  // order 1 wraps to 0.
  rows.clear();
  player.SaveCollectOrder(1);
  EXPECT_EQ(player.GetCollectOrder(), 0);
}

TEST_F(PlayerRecordTest, TheNextSpecialOfferWaitsLongerAfterARefusal) {
  game.Prepare();
  Prefs::Plain().SetString("OfferData", "2_120_1_");
  OfferData& offer = Player().offerData;
  // Level 140 is far enough, but no offer is active until the server's switch is on.
  EXPECT_FALSE(offer.IsActiveOffer(140));
  ServerDataTable::Instance().SpecialOfferView = true;
  // The last offer came at level 120 and the next is due 20 levels later, so 139 is one too early.
  EXPECT_FALSE(offer.IsActiveOffer(139));
  EXPECT_TRUE(offer.IsActiveOffer(140));
  offer.SetOffer(140);
  EXPECT_EQ(Prefs::Plain().GetString("OfferData"), "3_140_1_");
  // With the offer of level 140 refused, the wait grows to 30 levels, which makes 170 the first
  // that qualifies.
  offer.SetBuyOffer(0);
  EXPECT_FALSE(offer.IsActiveOffer(169));
  EXPECT_TRUE(offer.IsActiveOffer(170));
}

}  // namespace
}  // namespace Fizzgrove
