/*
 * Asks the server whether the tracking prompt is switched on, and reads the user's consent from
 * the platform. Send posts the app's id and version, and IsSwitchedOn reduces the response to one
 * bool for the callback. The mock manager answers without asking anyone.
 */
#include "ads/consent/AppTrackingTransparency.h"

#include <map>
#include <stdexcept>

#include "frame/services/WebRequestUtil.h"
#include "net/WireRecord.h"
#include "platform/tracking/Tracking.h"

namespace Fizzgrove {
namespace {

using platform::ConsentStatus;

// Only ATT_ENABLE decides. The code is not read, so a long one is cut rather than refused: it does not turn the prompt
// off.
struct NetworkResult {
  struct NetworkResultData {
    int ATT_ENABLE = 0;

    WIRE_CHECKED("tracking switch", WIRE_NUMBER(ATT_ENABLE, kAsSent))
  };

  std::string return_code;
  NetworkResultData return_data;

  WIRE_CHECKED("tracking switch", WIRE_CUT_TEXT(return_code, kMostNameBytes), WIRE_FIELD(return_data))
};

// A failed request, a body that does not parse and any value other than 1 all count as switched
// off. Only the failed request is logged here.
bool IsSwitchedOn(const HttpResponse& response) {
  if (!WebRequestUtil::IsWebRequestSuccess(response)) {
    Log::Error(response.error);
    return false;
  }
  const auto result = Json::Parse<NetworkResult>(response.body);
  return result && result->return_data.ATT_ENABLE == 1;
}

}  // namespace

// Answers before it returns, so the caller's next step runs inside this call.
void MockUpAppTrackingTransparencyManager::Request(Action<> callback) {
  Log::Info("Request App Tracking Transparency (ATT)");
  callback();
}

bool AppTrackingTransparencyManagerForKestrelAnalytics::IsDetermined() const {
  // A refusal counts as determined too; IsDenied tells it apart.
  return platform::Tracking().GetConsentStatus() != ConsentStatus::NotDetermined;
}

bool AppTrackingTransparencyManagerForKestrelAnalytics::IsDenied() const {
  return platform::Tracking().GetConsentStatus() == ConsentStatus::Denied;
}

// Consent is only read in this class, so a call here is a programming error and throws.
void AppTrackingTransparencyManagerForKestrelAnalytics::Refuse() { throw std::logic_error("It shouldn't be called"); }

void AppTrackingTransparencyServerRequest::Send(const std::string& id, const std::string& applicationVersion,
                                                Action<bool> callback) {
  // The two values travel as JSON text inside the single form field packet_param, for example
  // {"game_index":"3","game_version":"1.2"}, not as form fields of their own.
  const std::map<std::string, std::string> packet = {{"game_index", id}, {"game_version", applicationVersion}};
  Http::Send(HttpRequest::Post(Settings::Text("tracking.switchUrl"), {{"packet_param", Json::Write(packet)}}),
             {kLasting, [callback](const HttpResponse& response) { callback(IsSwitchedOn(response)); }});
}

}  // namespace Fizzgrove
