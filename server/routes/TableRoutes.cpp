// The table sync: the version list, and the tables that a game asks for.

#include <zlib.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "Files.h"
#include "Services.h"

namespace server {
namespace {

struct Table {
  std::string name;    // in the version list, and of the file
  std::string member;  // in the reply
};

const std::array<Table, 14> kTables = {{
    {"coin", "m_SPEC_COIN"},
    {"option", "m_SPEC_OPTION"},
    {"event", "m_SPEC_EVENT"},
    {"event_reward", "m_SPEC_EVENT_REWARD"},
    {"collect", "m_SPEC_COLLECT"},
    {"dynamic_suc", "m_SPEC_DYNAMIC_SUC"},
    {"dynamic_try", "m_SPEC_DYNAMIC_TRY"},
    {"game", "m_SPEC_GAME"},
    {"map", "m_SPEC_MAP"},
    {"interstitial_ad", "m_SPEC_AD_INTERSTITIAL"},
    {"event_christmas_coin_package", "m_SPEC_EVENT_CHRISTMAS_COIN_PACKAGE"},
    {"event_christmas_package", "m_SPEC_EVENT_CHRISTMAS_PACKAGE"},
    {"event_christmas_roulette", "m_SPEC_EVENT_CHRISTMAS_ROULETTE"},
    {"mellow_pup_trail", "m_SPEC_MELLOW_PUP_TRAIL"},
}};

std::filesystem::path FileOf(const Router& router, const Table& table) {
  return router.tablesDir / (table.name + ".json");
}

int SecondsSince2020(std::filesystem::file_time_type time) {
  using namespace std::chrono;
  return static_cast<int>(duration_cast<seconds>(file_clock::to_sys(time) - sys_days(2020y / January / 1)).count());
}

// A table's version rises whenever its file changes, whether by the editor, by hand or by a checkout, so nobody has to
// remember to raise it. It never falls below the file's age, which keeps it rising when the data folder is thrown away.
int CurrentVersion(const std::filesystem::path& file, Json& seen) {
  const std::string content = ReadFile(file);
  const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(content.data()), content.size());
  if (seen["checksum"] != checksum) {
    const int next = std::max(seen.value("version", 0) + 1, SecondsSince2020(std::filesystem::last_write_time(file)));
    seen = {{"checksum", checksum}, {"version", next}};
  }
  return seen["version"];
}

Json VersionList(const Router& router) {
  const auto stateFile = router.dataDir / "table_versions.json";
  const Json before = ReadJsonOr(stateFile, Json::object());
  Json seen = before;
  Json rows = Json::array();
  for (const Table& table : kTables) {
    const auto file = FileOf(router, table);
    if (!std::filesystem::exists(file)) continue;
    const int version = CurrentVersion(file, seen[table.name]);
    rows.push_back({{"seq", rows.size() + 1}, {"table_name", table.name}, {"table_version", version}});
  }
  if (seen != before) ReplaceFile(stateFile, seen.dump(2) + "\n");
  return {{"m_DATA_VERSION", rows}};
}

// The names come comma-separated between double quotes. Unknown ones are passed over.
Json ChosenTables(const Router& router, const std::string& names) {
  if (names.size() < 2 || names.front() != '"' || names.back() != '"') throw Refusal("data_info must be quoted");
  const std::string list = "," + names.substr(1, names.size() - 2) + ",";
  Json reply = Json::object();
  for (const Table& table : kTables) {
    if (list.find("," + table.name + ",") != std::string::npos) reply[table.member] = ReadJson(FileOf(router, table));
  }
  return reply;
}

}  // namespace

void AddTableRoutes(Router& router) {
  router.Post("/game_data", [&router](const Request& request) {
    return JsonReply(request.Int("patch") == 1 ? VersionList(router) : ChosenTables(router, request.Text("data_info")));
  });
}

}  // namespace server
