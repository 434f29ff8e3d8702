/*
 * Plays a level for each entry of kModes twice with the bot, once with 70 moves to win it and once
 * with a single move to lose it. An entry joins a goal with the boards it is played on. PlayWith
 * starts the server before the level, and OnlyRequest later reads what the game reported to it.
 * The checks then compare these reports with the state of the level and the player.
 */
#include "play/PlayTest.h"

namespace Fizzgrove {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using testing::Pair;

struct Mode {
  const char* name;
  GoalTarget target;
  const char* goalCode;
  int goalCount;
  std::vector<TestBoard> boards;
};

// GoogleTest finds this by the type of its argument and prints the name in place of the raw bytes.
void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }

std::string Times(int count, const std::string& token) {
  return Strings::Join(std::vector<std::string>(count, token), " ");
}

// These have to stand above kModes, which is built from them, since globals in one file are
// initialised in order.
const std::string kChips = Times(7, ".");
const std::string kRock = Times(7, ".:B1");
const std::string kEarth = Times(9, "O8.H1");

// One O5 stands in the middle of the seven by seven board. The mode has two such boards, which
// makes its goal of 2.
TestBoard RoadBoard(std::string road) {
  return {{kChips, kRock, kRock, ". .:B1 .:B1 O5 .:B1 .:B1 .:B1", kRock, kRock, Times(6, ".:B1") + " ."}, road};
}

// The jelly goal of 46 is the 49 cells of its board less the three that start with J.
const Mode kModes[] = {
    {"PlainGoals", GoalTarget::Score, "N1", 70, {{{kChips, kChips, kChips, kChips, kChips, kChips, kChips}}}},
    {"BringDown",
     GoalTarget::BringDown,
     "N0D",
     4,
     {{{Times(7, ".:BDS"), kChips, kChips, kChips, kChips, Times(7, ".:BDE")}}}},
    {"RoadOfTwoBoards", GoalTarget::Marzipath, "O5", 2, {RoadBoard("03:60"), RoadBoard("03:-1-1")}},
    {"Figures",
     GoalTarget::RescueGingerMan,
     "RB",
     2,
     {{{kChips, kChips, ".:B2:RB24 .:B2 . . . . .", ".:B2 .:B2 . . . . .", ".:B2 .:B2 . . .:B2:RB21 .:B2 .",
        ".:B2 .:B2 . . . . ."}}}},
    {"Jelly", GoalTarget::Jelly, "J", 46, {{{kChips, kChips, kChips, ". . .:J .:J .:J . .", kChips, kChips, kChips}}}},
    {"Digging",
     GoalTarget::Digging,
     "O8",
     2,
     {{{Times(9, "."), Times(9, "."), Times(9, "."), Times(9, "."), Times(9, "."), kEarth, kEarth, kEarth, kEarth}},
      {{kEarth, Times(4, "O8.H1") + " O8.H1.C1 " + Times(4, "O8.H1"), kEarth, "O8.H2 O8.H1.C1 " + Times(7, "O8.H1"),
        kEarth, kEarth, kEarth, kEarth, kEarth}}}},
    {"Crackers",
     GoalTarget::CollectCracker,
     "N0O",
     2,
     {{{Times(7, ".:BDS"), kChips, kChips, kChips, Times(7, ".:BDE"), kChips,
        ".:MK O10:MK .:MK O10:MK .:MK O10:MK .:MK"}}}},
};

class ModesTest : public PlayTest, public testing::WithParamInterface<Mode> {
 protected:
  Bot::Result PlayWith(int moves) {
    Server();
    const Mode& mode = GetParam();
    // The last value turns refills on, and by its default the spare move is then left out.
    Start({mode.boards, fmt::format("{}:{}", mode.goalCode, mode.goalCount), moves, mode.target, true});
    return bot.Play();
  }

  std::map<std::string, std::string> OnlyRequest(std::string_view path) {
    const auto requests = Server().Requests(path);
    EXPECT_EQ(requests.size(), 1u) << path;
    return requests.at(0).fields;
  }
};

TEST_P(ModesTest, IsWonByMeetingItsGoal) {
  ASSERT_EQ(PlayWith(70), Bot::Result::Won);

  EXPECT_EQ(Player().CurrentLevelNo, 2);
  // This is only a lower bound, as the rest of the score depends on random chips. A goal of 2 with
  // 10 moves left needs at least 8,000 + 30,000 = 38,000.
  EXPECT_GE(Level().score, 4000 * GetParam().goalCount + 3000 * Level().remainMoveCount);
  EXPECT_EQ(Level().moveCount, 0);
  // Digging has two boards as well but ends at index 0. Only the road moves on to its second
  // board.
  EXPECT_EQ(BoardManager::main->CurrentMapIndex, GetParam().target == GoalTarget::Marzipath ? 1 : 0);

  EXPECT_THAT(OnlyRequest("game_start"),
              IsSupersetOf({Pair("gid", "1"), Pair("move_count", "70"), Pair("free_booster_list", "000")}));
  auto end = OnlyRequest("game_end");
  EXPECT_NE(GameMain::Game_key, 0);
  EXPECT_EQ(end["game_key"], std::to_string(GameMain::Game_key));
  EXPECT_EQ(end["is_clear"], "1");
  // The counter is at 0 by now, so the moves left at the win are worked out from those used.
  EXPECT_EQ(end["left_move_count"], std::to_string(70 - Level().usedMoveCount));
  EXPECT_THAT(end, Not(Contains(testing::Key("left_goal_type_1"))));
}

TEST_P(ModesTest, IsLostWhenTheMovesRunOut) {
  ASSERT_EQ(PlayWith(1), Bot::Result::Lost);
  // This is read before giving up, because the level no longer exists once the fail popup is up.
  const int left = Level().countOfEachTargetCountPreValue.Total();
  game.Press("GiveUp");
  UntilFailPopup();

  EXPECT_EQ(Player().CurrentLevelNo, 1);
  auto end = OnlyRequest("game_end");
  EXPECT_EQ(end["is_clear"], "0");
  EXPECT_EQ(end["left_move_count"], "0");
  EXPECT_EQ(end["left_goal_type_1"], GetParam().goalCode);
  EXPECT_EQ(end["left_goal_count_1"], std::to_string(left));
}

INSTANTIATE_TEST_SUITE_P(Play, ModesTest, testing::ValuesIn(kModes), [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace Fizzgrove
