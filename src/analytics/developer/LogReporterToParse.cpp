/*
 * Turns an exception caught by the frame loop into one JSON post. A single LogJson record serves
 * all reports: Awake fills in the app and device part, SetUserInfo adds the player, and CaptureLog
 * overwrites the exception text before it starts the sending routine. A report made before
 * SetUserInfo therefore lacks the player's id and name.
 */
#include "analytics/developer/LogReporterToParse.h"

#include <algorithm>

#include "data/PlayerDataManager.h"
#include "frame/GlobalSetting.h"
#include "frame/services/JsonRequest.h"

namespace Fizzgrove {
namespace {

// Puts one question mark for each decoded character of 128 or above, not for each byte: "né"
// becomes "n?", although its second letter takes two bytes in UTF-8.
std::string ToAscii(std::string_view utf8) {
  std::string ascii;
  for (const char32_t letter : Strings::Decode(utf8)) ascii += letter < 128 ? static_cast<char>(letter) : '?';
  return ascii;
}

}  // namespace

LogReporterToParse& LogReporterToParse::instance() {
  if (!s_instance) s_instance = SceneObject::Create("LogReport")->Add<LogReporterToParse>();
  return *s_instance;
}

void LogReporterToParse::Awake() {
  Errors::OnCaught().Add({this, &LogReporterToParse::CaptureLog});
  Scenes::KeepAcrossScenes(object());
  logJson.AppName = "Fizzgrove";
  logJson.DeviceUniqueKey = PlayerDataManager::GetDeviceID();
  logJson.AppVersion = GlobalSetting::ConfigData.AppVersion;
  logJson.Device = Application::DeviceModel() + ":" + Settings::Text("crashReport.deviceName");
  logJson.OS = Application::OperatingSystem();
}

void LogReporterToParse::SetUserInfo(const std::string& uid, const std::string& userName) {
  logJson.UID = uid;
  logJson.UserName = userName;
}

// A C++ exception carries no stack trace; its type stands in that place.
void LogReporterToParse::CaptureLog(const std::exception& error) {
  logJson.ExceptionLog = fmt::format("Exception {}\n{}", error.what(), TypeName(typeid(error)));
  StartRoutine(SendDebugToServer());
}

Routine LogReporterToParse::SendDebugToServer() {
  const HttpFields headers = {{"X-Parse-Application-Id", Settings::Text("crashReport.appId")},
                              {"X-Parse-REST-API-Key", Settings::Text("crashReport.apiKey")}};
  const HttpTransfer transfer =
      Http::Send(JsonRequest("POST", Settings::Text("crashReport.url"), ToAscii(Json::Write(logJson)), headers));
  co_await transfer;
}

}  // namespace Fizzgrove
