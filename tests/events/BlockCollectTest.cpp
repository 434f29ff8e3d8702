/*
 * Checks how sweets gathered in levels are counted towards the steps of a collecting event and
 * paid out in shop points. A test enters the lobby, may write its own steps into the running
 * game's table, sets the player's pending blocks and reloads the lobby, since that load is what
 * banks them. The step, the count, the points and the gauge's texts are then compared.
 */
#include "data/ZNTimer.h"
#include "engine/draw/SceneWalk.h"
#include "events/EventsTest.h"
#include "events/collect/CollectHarvest.h"
#include "lobby/SceneLobby.h"
#include "lobby/ScrollManager.h"

namespace Fizzgrove {
namespace {

// By default a window opens each Friday and lasts five days.
const DateTime kCollectDay{2026, 5, 9, 12};
constexpr int kRed = 0, kBlue = 4;

class BlockCollectTest : public EventsTest {
 protected:
  // Each step is a colour and a count, and pays `points`.
  static void SetSteps(const std::vector<std::pair<int, int>>& steps, int counted, int points = 10) {
    auto& table = Tables().m_dicTableCurrentCollectData;
    table.clear();
    for (const auto& [colour, count] : steps) {
      // The size is read before the row goes in, so orders run 1, 2, 3 without a gap, matching a
      // step index that starts at 1.
      const int order = static_cast<int>(table.size()) + 1;
      table[order] = {order, order, 0, colour, count, static_cast<int>(ServerItemIndex::CouponPoint), points};
    }
    Player().SaveCollectIdx(1);
    // SaveCollectCnt is given a change and not a total: with 15 on record and 5 wanted, -10 is
    // passed.
    Player().SaveCollectCnt(counted - Player().GetCollectCnt());
  }

  void ReturnWith(int blocks) {
    Player()._getCollectCnt = blocks;
    ReloadLobby();
    game.Wait(1);
    ReachLobby(game);
  }
};

TEST_F(BlockCollectTest, ASurplusCarriesOverOnlyToTheSameColour) {
  EnterLobby(kCollectDay, 1);
  const struct {
    std::vector<std::pair<int, int>> steps;
    int counted, gathered, step, count, points;
  } cases[] = {
      {{{kRed, 30}, {kRed, 30}}, 5, 10, 1, 15, 0},
      {{{kRed, 30}, {kRed, 30}}, 25, 10, 2, 5, 10},
      {{{kRed, 30}, {kBlue, 3}}, 25, 10, 2, 0, 10},
      {{{kRed, 10}, {kRed, 10}, {kRed, 10}}, 0, 25, 3, 5, 20},
      {{{kRed, 10}}, 0, 12, 1, 2, 10},  // After the last step the first comes again.
  };
  // In the second case 25 + 10 = 35 fills the first 30, pays 10 points and leaves 5 for the next
  // red step; before a blue step those 5 are dropped. In the fourth, 25 fills two steps of 10,
  // pays 20 and shows 5/10.
  for (const auto& each : cases) {
    SetSteps(each.steps, each.counted);
    // Points pile up from case to case, so only the difference is compared.
    const int pointsBefore = Player().GetShopSalePoint();
    ReturnWith(each.gathered);
    EXPECT_EQ(Player().GetCollectIdx(), each.step);
    EXPECT_EQ(TextOf("BlockCollectGauge/Bar/Label"),
              fmt::format("{}/{}", each.count, each.steps[each.step - 1].second));
    EXPECT_EQ(Player().GetShopSalePoint() - pointsBefore, each.points);
  }
}

TEST_F(BlockCollectTest, StepsCompletedTogetherAddTheirPointsWithoutWrapping) {
  EnterLobby(kCollectDay, 1);
  // 20 blocks fill both steps, and the sum of their points would overflow an int. The total must
  // stop at INT_MAX.
  SetSteps({{kRed, 10}, {kRed, 10}}, 0, INT_MAX);
  Player().SaveAndUpdateShopSalePoint(-Player().GetShopSalePoint(), false);
  ReturnWith(20);
  EXPECT_EQ(Player().GetCollectIdx(), 1);
  EXPECT_EQ(Player().GetShopSalePoint(), INT_MAX);
}

TEST_F(BlockCollectTest, SweetsCrushedInALevelAreBankedOnce) {
  EnterLobby(kCollectDay, 1);
  // The goal is set high so that no step is filled and the count can be compared with the gathered
  // blocks directly.
  SetSteps({{kRed, 5000}}, 0);
  WinLevel(1);
  AwaitPopup(PopupType::PopupGameClearNew);
  const int gathered = Player()._getCollectCnt;
  EXPECT_GT(gathered, 0);
  game.Back();
  ReachLobby(game);
  EXPECT_EQ(Player().GetCollectCnt(), gathered);
  // A second load would add the blocks again if the first had left them pending.
  ReloadLobby();
  ReachLobby(game);
  EXPECT_EQ(Player().GetCollectCnt(), gathered);
}

TEST_F(BlockCollectTest, FillingTheCouponBarLeadsToTheShopAndAFullBarTakesNoMore) {
  EnterLobby(kCollectDay, 1);
  SetSteps({{kRed, 10}}, 0);
  Player().SaveAndUpdateShopSalePoint(95, false);
  ReturnWith(10);
  EXPECT_EQ(Player().GetShopSalePoint(), 105);
  EXPECT_EQ(SceneLobby::Current()->_scrollManager->SelectedPanel(), ScrollManager::kShopPanel);

  Player()._getCollectCnt = 10;
  // Without ReturnWith's wait, the search for the notice starts as soon as the scene is loaded.
  ReloadLobby();
  game.Until("CouponBarFull");
  EXPECT_EQ(Player().GetShopSalePoint(), 105);
}

TEST_F(BlockCollectTest, TheGaugeWaitsBetweenWindowsAndThenShowsTheNewGoal) {
  EnterLobby(kCollectDay, 1);
  ReturnWith(7);
  const auto goal = [this] { return game.FindVisible("BlockCollectGauge/Goal")->Get<Image>()->GetSprite(); };
  const Sprite* firstGoal = goal();

  // The window of Friday 8 May is over after five days, and the next opens at midnight on the
  // 15th, two hours from here.
  Clock::Set({2026, 5, 14, 22});
  game.Step(2);
  EXPECT_TRUE(game.Sees("BlockCollectGauge/Waiting"));
  EXPECT_THAT(TextOf("BlockCollectGauge/Time"), testing::StartsWith("01:59:"));

  Clock::Set({2026, 5, 15, 1});
  game.Step(2);
  EXPECT_NE(goal(), firstGoal);
  EXPECT_EQ(TextOf("BlockCollectGauge/Bar/Label"), "0/40");
  game.Press("BlockCollectGauge/Open");
  game.Press("OK");
  EXPECT_EQ(TopPopup(), PopupType::PopupGameStart);
}

TEST_F(BlockCollectTest, AReloadDuringTheAnimationKeepsTheBlocksAndGivesTheInputBack) {
  EnterLobby(kCollectDay, 1);
  SetSteps({{kRed, 30}}, 0);
  Player()._getCollectCnt = 10;
  ReloadLobby();
  // Input is off during the flight, so a missing event system marks the moment to interrupt it.
  game.Until([] { return !EventSystem::Current(); }, "the flight of the blocks");
  ReloadLobby();
  game.Wait(5);
  EXPECT_EQ(Player().GetCollectCnt(), 10);
  EXPECT_TRUE(EventSystem::Current());
}

// A popup opens while the gathered sweets fly from the home panel into the gauge, both of which it covers, as one of
// the lobby's chain does beside them: the flight goes under its window.
TEST_F(BlockCollectTest, TheSweetsFlyUnderAPopupThatOpensBesideThem) {
  EnterLobby(kCollectDay, 1);
  SetSteps({{kRed, 30}}, 0);
  Player()._getCollectCnt = 10;
  ReloadLobby();
  // Gives the places, in the order of the scene walk, of objects whose names start with the
  // prefix. A lower place is drawn earlier and so lies underneath.
  const auto drawnAt = [](std::string_view prefix) {
    std::vector<int> places;
    const auto walk = engine::SceneWalk::Objects();
    for (int place = 0; place < std::ssize(walk); ++place) {
      if (walk[place].object->name.starts_with(prefix)) places.push_back(place);
    }
    return places;
  };
  game.Until([&] { return !drawnAt("GetItemEffect").empty(); }, "the sweets' flight");
  PopupManager::Instance().Open(PopupType::PopupEventPartyTimeInfo);
  game.Step();
  // The loop takes front() of this list, which must not be empty.
  ASSERT_FALSE(drawnAt("PopupEventPartyTimeInfo").empty());
  for (int frame = 0; frame < 60; ++frame, game.Step()) {
    // Places shift as pieces come and go, so both lists are taken anew in each frame. The popup's
    // lowest part is the one to stay above.
    const int window = drawnAt("PopupEventPartyTimeInfo").front();
    for (const int piece : drawnAt("GetItemEffect")) EXPECT_LT(piece, window) << "frame " << frame;
  }
  game.Wait(5);
  EXPECT_EQ(Player().GetCollectCnt(), 10);
}

TEST_F(BlockCollectTest, AWindowWithoutStepsIsShut) {
  EnterLobby(kCollectDay, 1);
  SetSteps({}, 0);
  ReturnWith(7);
  EXPECT_FALSE(game.Sees("BlockCollectGauge/Open"));
  EXPECT_EQ(Player().GetCollectCnt(), 0);
}

}  // namespace

}  // namespace Fizzgrove
