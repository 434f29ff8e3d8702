// The game server's paths about one player: level logs, support notices, the backup, the A/B group and the texts.

#include <algorithm>

#include "Files.h"
#include "Services.h"

namespace server {
namespace {

using Path = std::filesystem::path;

Reply Done() { return JsonReply({{"network_result", 1}}); }

// Success("m_PLAY", "game_key", 7) gives {"m_PLAY":{"error":0,"result":"success","game_key":7}}.
Reply Success(const std::string& member, const std::string& name, const Json& value) {
  return JsonReply({{member, {{"error", 0}, {"result", "success"}, {name, value}}}});
}

// The request log is all that the server keeps of these requests.
Router::Handler Acknowledge(std::vector<std::string> requiredFields) {
  // The list is captured by copy because the handler outlives this call.
  return [requiredFields](const Request& request) {
    // Called only for its refusal when the field is missing. The value is not looked at, so an
    // empty one passes.
    for (const std::string& field : requiredFields) request.Text(field);
    return Done();
  };
}

// Compares JSON values, so the number 5 does not match the string "5". A null list counts as
// empty, which MarkNoticeRead relies on.
bool Contains(const Json& list, const Json& value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// notices.json lists {"nid", "message", "item_idx", "item_count"}. A notice goes to every player once, or with a
// "device_id" to that player alone.
Reply UnreadNotices(const Path& dataDir, const Request& request) {
  const std::string& device = request.Text("device_id");
  const Json read = ReadJsonOr(dataDir / "notices_read.json", Json::object()).value(device, Json::array());
  Json unread = Json::array();
  for (const Json& notice : ReadJsonOr(dataDir / "notices.json", Json::array())) {
    // A notice without a device_id takes the asking device as its default, so the comparison holds
    // for everyone.
    if (notice.value("device_id", device) == device && !Contains(read, notice.at("nid"))) unread.push_back(notice);
  }
  return Success("m_USER_NOTICE", "user_notice", unread);
}

Reply MarkNoticeRead(const Path& dataDir, const Request& request) {
  const Path file = dataDir / "notices_read.json";
  const int nid = request.Int("nid");
  Json readByDevice = ReadJsonOr(file, Json::object());
  // For a new device this inserts null, which the first push_back turns into an array.
  Json& read = readByDevice[request.Text("device_id")];
  // Marking a notice twice leaves a single entry, so a repeated request does no harm.
  if (!Contains(read, nid)) read.push_back(nid);
  ReplaceFile(file, readByDevice.dump() + "\n");
  return Done();
}

Reply SaveBackup(const Path& file, const Request& request) {
  const Json body = request.JsonBody();
  // A missing user_data already throws in at. Checking the type before the file is read keeps a
  // bad request from replacing a good backup.
  if (!body.at("user_data").is_object()) throw Refusal("user_data must be an object");
  Json backups = ReadJsonOr(file, Json::object());
  // Replaces the device's earlier backup whole; nothing is merged.
  backups[body.at("device_id").get<std::string>()] = body.at("user_data");
  ReplaceFile(file, backups.dump() + "\n");
  return Done();
}

Reply LoadBackup(const Path& file, const Request& request) {
  // A device without a backup gets gid 0 in place of user data, with status 200, not a refusal.
  const Json none = {{"gid", 0}};
  return JsonReply({{"f_USER_DATA", ReadJsonOr(file, Json::object()).value(request.Text("device_id"), none)}});
}

// texts.json holds, by language code, a list of {"lang_key", "lang_value"}.
Reply Texts(const Path& file, const Request& request) {
  // An unknown language gives an empty list, while a missing lang field is refused.
  return Success("m_SPEC_LANG", "mobile_lang",
                 ReadJsonOr(file, Json::object()).value(request.Text("lang"), Json::array()));
}

}  // namespace

void AddPlayerRoutes(Router& router) {
  const Path data = router.dataDir;
  router.Post("/resume", Acknowledge({"device_id"}));
  // The counter lives inside the handler, hence mutable. Keys run 1, 2, 3 across all players and
  // start again at 1 when the server restarts.
  router.Post("/game_start", [lastKey = 0](const Request& request) mutable {
    request.Int("gid");
    return Success("m_PLAY", "game_key", ++lastKey);
  });
  router.Post("/game_end", Acknowledge({"gid", "game_key", "is_clear"}));
  router.Post("/get_user_notice", std::bind_front(UnreadNotices, data));
  router.Post("/read_user_notice", std::bind_front(MarkNoticeRead, data));
  router.Post("/canvas/save", std::bind_front(SaveBackup, data / "backups.json"));
  // Has to name the same file as the save route above, or saved backups would not be found.
  router.Post("/canvas/load", std::bind_front(LoadBackup, data / "backups.json"));
  router.Post("/m_json_lang.php", std::bind_front(Texts, data / "texts.json"));
  router.Post("/check_abtest_user", [](const Request&) {
    return Success("m_ABTEST_INFO", "abtest_info",
                   {{"uid", 1}, {"abtest_on", 1}, {"abtest_name", "UI/UX"}, {"abtest_type", "b"}});
  });
}

}  // namespace server
