// The country lookup and the store page. lookup.json in the data folder may set "country" and "store_version".

#include "Files.h"
#include "Services.h"

namespace server {

void AddLookupRoutes(Router& router) {
  const auto setting = [file = router.dataDir / "lookup.json"](const std::string& name, const std::string& usual) {
    return ReadJsonOr(file, Json::object()).value(name, usual);
  };
  router.Get("/json/", [setting](const Request& request) {
    request.Text("key");
    return JsonReply({{"status", "success"}, {"countryCode", setting("country", "US")}});
  });
  router.Get("/store/apps/details", [setting](const Request&) {
    return Reply{
        "<html><body><h1>Fizzgrove</h1><p>A sample store page.</p><div>Current Version</div><span><div><span>" +
            setting("store_version", "1.0.0") + "</span></div></span></body></html>",
        "text/html"};
  });
}

}  // namespace server
