// The in-house analytics backend, the BI endpoint and the crash reports. They check what they are sent and keep
// nothing: the request log is the record. The keys they expect are those of the game's settings file.

#include "Files.h"
#include "Services.h"

namespace server {
namespace {

void RequireHeader(const Request& request, const std::string& name, const Json& expected) {
  const auto header = request.headers.find(name);
  if (header == request.headers.end() || expected != header->second) throw Refusal("wrong " + name, 403);
}

Reply AcceptIfNamed(const Request& request, const std::string& member) {
  if (request.JsonBody().value(member, "").empty()) throw Refusal("missing member: " + member);
  return JsonReply({{"status", "ok"}, {"error", nullptr}});
}

}  // namespace

void AddAnalyticsRoutes(Router& router) {
  const auto setting = [file = router.assetsDir / "settings.json"](const char* service, const char* name) {
    return Json(ReadJson(file).at(service).at(name));
  };
  router.Put("/analytics/event", [setting](const Request& request) {
    RequireHeader(request, "x-api-key", setting("analytics", "apiKey"));
    return AcceptIfNamed(request, "ev_name");
  });
  router.Post("/index.php", [](const Request& request) { return AcceptIfNamed(request, "event_name"); });
  router.Post("/1/classes/CrashReport", [setting](const Request& request) {
    RequireHeader(request, "x-parse-rest-api-key", setting("crashReport", "apiKey"));
    return AcceptIfNamed(request, "ExceptionLog");
  });
}

}  // namespace server
