// The cross-promotion service, the studio's image feed and the tracking-consent switches. The answers come from
// promotions/campaigns.json among the assets; a campaigns.json in the data folder is merged over it, member by member
// (null removes one). "{origin}" in either stands for this server's address.

#include <regex>

#include "Files.h"
#include "Services.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLandingPage =
    "<html><body style='font-family:sans-serif;text-align:center'><h1>Kite Cove</h1>"
    "<img src='/promotions/files/kite_feed_popup.png'>"
    "<p>This is where a sample ad leads. There is no such game, and nothing is charged.</p></body></html>";

// Holds only two paths and reads the files anew for each request, so an edit shows without a
// restart and each handler can keep its own copy.
struct Campaigns {
  Json Get(const Request& request, const std::string& part) const {
    Json all = ReadJson(folder / "campaigns.json");
    // {"a":{"x":1,"y":2}} patched with {"a":{"y":null}} gives {"a":{"x":1}}. Arrays are replaced
    // whole, so changing one element means repeating the full list.
    all.merge_patch(ReadJsonOr(changes, Json::object()));
    // Replacing in the dumped text reaches strings at any depth. The origin holds no quote or
    // backslash, so the result still parses. A part that neither file has comes out as null.
    return Json::parse(std::regex_replace(all[part].dump(), std::regex(R"(\{origin\})"), request.origin));
  }

  Reply File(const Request& request) const {
    static const std::map<std::string, std::string> kTypes = {
        {".png", "image/png"}, {".jpg", "image/jpeg"}, {".mp4", "video/mp4"}};
    // Only the last component counts: /promotions/files/a/b.png reads b.png directly in the
    // folder.
    const fs::path file = folder / fs::path(request.path).filename();
    const auto type = kTypes.find(file.extension());
    // The extension must be in the table, in lower case, so campaigns.json in the same folder is
    // not served.
    if (type == kTypes.end() || !fs::is_regular_file(file)) throw Refusal("no such file", 404);
    return {ReadFile(file), type->second};
  }

  fs::path folder;
  fs::path changes;
};

Reply Accepted() { return JsonReply({{"status", "ok"}}); }

void AddAdRoutes(Router& router, const Campaigns& campaigns) {
  router.Get("/v1/session", [campaigns](const Request& request) {
    request.Text("key");
    return JsonReply({{"data", campaigns.Get(request, "session")}});
  });
  router.Get("/v1/request", [campaigns](const Request& request) {
    request.Text("key");
    const std::string& type = request.Text("ad_type");
    // The answer is filed under the requested type, and a type that the campaigns lack gives null
    // there instead of a refusal.
    return JsonReply({{"data", {{type, campaigns.Get(request, "ads")[type]}}}});
  });
  for (const std::string event : {"loaded", "impression", "skip", "finish", "click"}) {
    router.Put("/v1/" + event, [](const Request& request) {
      // Only the presence of ad_id is checked, not its value.
      if (!request.JsonBody().contains("ad_id")) throw Refusal("missing member: ad_id");
      return Accepted();
    });
  }
  router.Put("/promotions/postback/", [](const Request&) { return Accepted(); });
}

}  // namespace

void AddPromotionRoutes(Router& router) {
  const Campaigns campaigns{router.assetsDir / "promotions", router.dataDir / "campaigns.json"};
  AddAdRoutes(router, campaigns);
  router.Get("/promotions/files/*", std::bind_front(&Campaigns::File, campaigns));
  router.Get("/promotions/landing", [](const Request&) { return Reply{kLandingPage, "text/html"}; });

  // The outer lambda is used only within this function and may hold references. The inner one
  // outlives it and so copies the campaigns and the two pointers, which point to string literals.
  const auto answerForm = [&](const char* path, const char* requiredField, const char* part) {
    router.Post(path, [=](const Request& request) {
      request.Text(requiredField);
      return JsonReply(campaigns.Get(request, part));
    });
  };
  answerForm("/xpm/get_xpm_info", "app_key", "feed");
  answerForm("/mobile_xpromo/list.php", "data", "banner_list");
  answerForm("/common/ios_idfa_status", "studio_id", "consent_status");
  answerForm("/integration-backend/Api/CommonConfig.php", "packet_param", "consent_switch");
}

}  // namespace server
