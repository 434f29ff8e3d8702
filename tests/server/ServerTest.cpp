/*
 * Posts form fields to a development server and checks its JSON replies and the files it keeps.
 * kLevel and kBoard hold complete requests, and With makes variants of them, so that a test spells
 * out just the fields it is about. A board can be saved only after its level, which is why the
 * board test sends kLevel first.
 */
#include <nlohmann/json.hpp>

#include "support/GameTest.h"

namespace Fizzgrove {
namespace {

using Fields = std::map<std::string, std::string>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Works on its own copy, so the shared constants stay as they are. A name that is not yet present
// is added.
Fields With(Fields fields, const Fields& changes) {
  for (const auto& [name, value] : changes) fields[name] = value;
  return fields;
}

const Fields kLevel = {{"ab_test", "a"},      {"collect_data", ""},  {"game_mode", "0"},   {"gid", "9000"},
                       {"map_count", "2"},    {"map_mode", ""},      {"move_count", "25"}, {"star_point_1", "1"},
                       {"star_point_2", "2"}, {"star_point_3", "3"}, {"type", "IN"}};
const Fields kBoard = {{"board_data", "first"}, {"drop", ""},      {"drop_block_prob", ""},
                       {"gid", "9000"},         {"map_param", ""}, {"mid", "0"},
                       {"moving", ""},          {"road", ""},      {"rotation", ""}};

class ServerTest : public testing::Test {
 protected:
  // A reply that is not JSON makes parse throw and fails the test. Requests that should be refused
  // therefore go through server.Post directly.
  nlohmann::json Ask(std::string_view path, const Fields& fields) {
    return nlohmann::json::parse(server.Post(path, fields));
  }

  // Gives 0 for a table that is not listed, so a first version still compares as greater.
  int VersionOf(const std::string& table) {
    const auto reply = Ask("game_data", {{"patch", "1"}});
    for (const auto& row : reply["m_DATA_VERSION"]) {
      if (row["table_name"] == table) return row["table_version"];
    }
    return 0;
  }

  std::vector<std::string> Boards() {
    std::vector<std::string> boards;
    const auto reply = Ask("load_map", {{"gid", "9000"}});
    // Here mid is a number, so dump() adds no quotes and a row reads "1 edited". The reply to
    // save_map carries it as text, "2".
    for (const auto& row : reply["map"])
      boards.push_back(row["mid"].dump() + " " + row["board_data"].get<std::string>());
    return boards;
  }

  std::string LevelFiles() const {
    return *Files::Read(server.TablesDir() / "game.json") + *Files::Read(server.TablesDir() / "map.json");
  }

  // GoogleTest builds a new fixture for each test, so every test gets a server object of its own.
  DevServer server;
};

TEST_F(ServerTest, SavingALevelAgainUpdatesItButKeepsItsTrophyMoves) {
  const int versionBefore = VersionOf("game"), coinVersion = VersionOf("coin");
  Ask("save_game", kLevel);
  const int versionBetween = VersionOf("game");
  Ask("save_game", With(kLevel, {{"move_count", "12"}}));

  const auto rows = Ask("load_game", {{"gid", "9000"}})["game"];
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]["move_count"], 12);
  // The trophy count is taken from the first save, 25, and the later 12 does not touch it.
  EXPECT_EQ(rows[0]["trophy_move_count"], 25);
  EXPECT_LT(versionBefore, versionBetween);
  EXPECT_LT(versionBetween, VersionOf("game"));
  EXPECT_EQ(VersionOf("coin"), coinVersion);
}

TEST_F(ServerTest, BoardsAreAppendedReplacedAndCleared) {
  Ask("save_game", kLevel);
  Ask("save_map", kBoard);
  // A mid of 0 appends a board and the reply names its number; an existing mid, as in the next
  // request, replaces that board in place.
  EXPECT_EQ(Ask("save_map", With(kBoard, {{"board_data", "second"}}))["mid"], "2");
  Ask("save_map", With(kBoard, {{"mid", "1"}, {"board_data", "edited"}}));
  EXPECT_THAT(Boards(), ElementsAre("1 edited", "2 second"));

  const size_t allBoards = Ask("load_map", {})["map"].size();
  // The mid sent with del matches neither board, yet both go. The total falls by exactly 2, so
  // other levels keep theirs.
  Ask("save_map", {{"gid", "9000"}, {"mid", "999999"}, {"del", "1"}});
  EXPECT_THAT(Boards(), IsEmpty());
  EXPECT_EQ(Ask("load_map", {})["map"].size(), allBoards - 2);
}

TEST_F(ServerTest, ARefusedSaveChangesNothing) {
  const std::string before = LevelFiles();
  // Most entries spoil one field: "many" is no number, and \xff is not valid UTF-8. The unchanged
  // kBoard is refused because level 9000 was not saved in this test.
  const std::pair<const char*, Fields> refused[] = {
      {"save_game", With(kLevel, {{"move_count", "many"}})},
      {"save_game", With(kLevel, {{"type", "UP"}})},
      {"save_game", With(kLevel, {{"gid", "0"}})},
      {"save_game", With(kLevel, {{"map_mode", "\xff"}})},
      {"save_game", {{"gid", "1"}, {"type", "UP"}}},
      {"save_map", kBoard},
      {"save_map", With(kBoard, {{"gid", "1"}, {"mid", "77"}})},
      {"save_map", {{"gid", "1"}, {"mid", "0"}}},
  };
  for (const auto& [path, fields] : refused) {
    EXPECT_FALSE(nlohmann::json::accept(server.Post(path, fields))) << testing::PrintToString(fields);
  }
  EXPECT_EQ(LevelFiles(), before);
}

TEST_F(ServerTest, ANoticeReachesEachOfItsPlayersUntilTheyHaveReadIt) {
  Files::Write(server.DataDir() / "notices.json", R"([{"nid": 1}, {"nid": 2, "device_id": "ann"}])");
  const auto noticesOf = [this](const char* device) {
    return Ask("get_user_notice", {{"device_id", device}})["m_USER_NOTICE"]["user_notice"].size();
  };
  EXPECT_EQ(noticesOf("ann"), 2u);
  Ask("read_user_notice", {{"device_id", "ann"}, {"nid", "1"}});
  EXPECT_EQ(noticesOf("ann"), 1u);
  // Bob still gets notice 1 although Ann has read it, and notice 2, addressed to her, does not
  // reach him.
  EXPECT_EQ(noticesOf("bob"), 1u);
}

TEST_F(ServerTest, TheLogMasksSecretsButNotOtherKeys) {
  // The name has to match as a whole: key is masked, but game_key merely contains it and keeps its
  // 17.
  server.Post("game_end", {{"access_token", "hush"}, {"key", "hush"}, {"game_key", "17"}});
  EXPECT_THAT(*Files::Read(server.DataDir() / "requests.jsonl"), Not(HasSubstr("hush")));
  EXPECT_EQ(server.Requests("game_end").at(0).fields.at("game_key"), "17");
}

}  // namespace
}  // namespace Fizzgrove
