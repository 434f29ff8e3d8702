// Tells the game whether to ask for the player's age. It does not, unless age_gate.json in the data folder sets
// "popup_on_android" to 1 (ask) or 3 (ask, except on the first run).

#include "Files.h"
#include "Services.h"

namespace server {

void AddAgeGateRoutes(Router& router) {
  router.Post("/common/gg_family", [file = router.dataDir / "age_gate.json"](const Request& request) {
    request.Text("studio_id");
    request.Text("app_id");
    Json status = {{"popup_on_android", 0}, {"popup_on_ios", 0}, {"string_en", ""}, {"string_kr", ""}};
    status.update(ReadJsonOr(file, Json::object()));
    return JsonReply(status);
  });
}

}  // namespace server
