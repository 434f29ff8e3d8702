// The level editor's paths. They read and write the "game" (level headers) and "map" (boards) tables.

#include <algorithm>
#include <utility>

#include "Files.h"
#include "Services.h"

namespace server {
namespace {

using Path = std::filesystem::path;

constexpr int kNotFound = 404;

auto OfLevel(int gid) {
  // at throws on a row without a gid, so such a row fails the request instead of being passed
  // over.
  return [gid](const Json& row) { return row.at("gid") == gid; };
}

int LevelNumber(const Request& request) {
  const int gid = request.Int("gid");
  if (gid < 1) throw Refusal("gid must be positive");
  return gid;
}

Json::array_t ReadRows(const Path& file) { return ReadJson(file).get<Json::array_t>(); }

void WriteInOrder(const Path& file, Json::array_t rows) {
  // Orders by gid, then mid, with 0 for a missing member: (2,1), (1,2), (1,1) becomes (1,1),
  // (1,2), (2,1). Rows with equal keys keep their order, so a save moves no more lines of the file
  // than it must.
  std::ranges::stable_sort(rows, {},
                           [](const Json& row) { return std::pair(row.value("gid", 0), row.value("mid", 0)); });
  WriteRows(file, rows);
}

Reply Load(const Path& file, const std::string& member, const Request& request) {
  Json::array_t rows = ReadRows(file);
  // not_fn inverts the test, so the other levels' rows go. Without a gid the whole table is
  // returned, and an unknown gid gives an empty array, not a refusal.
  if (request.Has("gid")) std::erase_if(rows, std::not_fn(OfLevel(request.Int("gid"))));
  return JsonReply({{member, rows}});
}

// The number goes out as a string, as in {"mid":"3"}.
Reply Saved(int mid) { return JsonReply({{"mid", std::to_string(mid)}}); }

// Builds a complete row or throws at the first missing or malformed field, before any table is
// read. The move count also fills trophy_move_count, which only a new level keeps.
Json HeaderOf(const Request& request) {
  return {{"ab_test", request.Text("ab_test")},
          {"arrival_time", 0},
          {"collect_data", request.Text("collect_data")},
          {"game_mode", request.Int("game_mode")},
          {"gid", LevelNumber(request)},
          {"map_count", request.Int("map_count")},
          {"map_mode", request.Text("map_mode")},
          {"trophy_move_count", request.Int("move_count")},
          {"move_count", request.Int("move_count")},
          {"star_point_1", request.Int("star_point_1")},
          {"star_point_2", request.Int("star_point_2")},
          {"star_point_3", request.Int("star_point_3")}};
}

// Reads the whole table, changes one row and writes everything back. This needs no lock of its own
// because handlers run one at a time.
Reply SaveLevel(const Path& levelsFile, const Request& request) {
  const std::string& type = request.Text("type");
  if (type != "IN" && type != "UP") throw Refusal("type must be IN or UP");
  Json header = HeaderOf(request);
  Json::array_t levels = ReadRows(levelsFile);
  // The type matters only when the level is not stored: IN then adds it and UP is refused. For a
  // stored level both do the same update.
  if (const auto stored = std::ranges::find_if(levels, OfLevel(LevelNumber(request))); stored != levels.end()) {
    // The editor does not know these two, so a save leaves them as they are.
    header.erase("arrival_time");
    header.erase("trophy_move_count");
    // update overwrites the members named in the header and keeps any others the row has.
    stored->update(header);
  } else if (type == "IN") {
    levels.push_back(header);
  } else {
    throw Refusal("no such level", kNotFound);
  }
  WriteInOrder(levelsFile, std::move(levels));
  return Saved(0);
}

Json BoardOf(const Request& request, int mid) {
  return {{"board_data", request.Text("board_data")},
          {"drop", request.Text("drop")},
          {"drop_block_prob", request.Text("drop_block_prob")},
          {"gid", LevelNumber(request)},
          {"map_param", request.Text("map_param")},
          {"mid", mid},
          {"moving", request.Text("moving")},
          {"road", request.Text("road")},
          {"rotation", request.Text("rotation")}};
}

// del 1 clears the level's boards, mid 0 appends a board and any other mid replaces that one.
Reply SaveBoard(const Path& levelsFile, const Path& boardsFile, const Request& request) {
  const auto ofLevel = OfLevel(LevelNumber(request));
  int mid = request.Int("mid");
  if (mid < 0) throw Refusal("mid must not be negative");
  // A board may only belong to a level that has a header, so the header must be saved first.
  if (std::ranges::none_of(ReadRows(levelsFile), ofLevel)) throw Refusal("no such level", kNotFound);

  Json::array_t boards = ReadRows(boardsFile);
  // Tested before mid, which must still be sent but then selects nothing.
  if (request.Int("del", 0) == 1) {
    std::erase_if(boards, ofLevel);
  } else if (mid == 0) {
    // A level with boards 1 and 2 gets 3. Counting is enough as long as a level's boards are
    // numbered from 1 without gaps, which holds here because boards are only deleted all together.
    // Deleting single boards would need another way to number them, or a mid could be given twice.
    mid = static_cast<int>(std::ranges::count_if(boards, ofLevel)) + 1;
    boards.push_back(BoardOf(request, mid));
  } else {
    const auto stored =
        std::ranges::find_if(boards, [&](const Json& row) { return ofLevel(row) && row.at("mid") == mid; });
    if (stored == boards.end()) throw Refusal("no such board", kNotFound);
    // The gid and mid written here equal those just matched, so the board keeps its place in the
    // order.
    stored->update(BoardOf(request, mid));
  }
  WriteInOrder(boardsFile, std::move(boards));
  return Saved(mid);
}

}  // namespace

void AddLevelRoutes(Router& router) {
  const Path levels = router.tablesDir / "game.json";
  const Path boards = router.tablesDir / "map.json";
  // bind_front copies the paths into the handler and leaves the request as its one open argument,
  // so nothing refers to these locals after the return.
  router.Post("/load_game", std::bind_front(Load, levels, "game"));
  router.Post("/load_map", std::bind_front(Load, boards, "map"));
  router.Post("/save_game", std::bind_front(SaveLevel, levels));
  router.Post("/save_map", std::bind_front(SaveBoard, levels, boards));
}

}  // namespace server
