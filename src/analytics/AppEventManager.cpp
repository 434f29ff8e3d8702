/*
 * Sends events along two paths. `Report` lets each item append its parameters for a level and logs
 * the result once the readiness check passes, while `ReportInHouse` hands its event straight to
 * the injected client. `Start` sets the clocks and restores the saved failure figures into the
 * shared `m_TempBox`; `Initialize` starts the client only from the callback of its configuration
 * load.
 */
#include "analytics/AppEventManager.h"

#include <algorithm>

#include "analytics/AppEventCommonParameters.h"
#include "analytics/client/IKestrelAnalyticsManager.h"
#include "analytics/remote/AppAnalyticsHandler.h"
#include "analytics/reports/ReportItem.h"
#include "data/PlayerDataManager.h"
#include "platform/analytics/AppAnalytics.h"

namespace Fizzgrove {

using Kestrel::Analytics::EventParam;

void AppEventManager::Start() {
  startTimeAfterLogin = Clock::UtcNow().UnixSeconds();
  m_TempBox.StartClocks();
  m_TempBox.IsFirstLevelFail = Prefs::Plain().GetInt("FirstLevelFail") == 1;
  m_TempBox.countFailStreak = Prefs::Plain().GetInt("CountFailStreak");
  AppEventCommonParameters::RecordInstallTime();
}

void AppEventManager::OnApplicationPause(bool paused) {
  // A suspended mobile app can be ended without a quit call, so waiting events are flushed on the
  // way out; resuming needs nothing.
  if (paused) _kestrelAnalyticsManager->Flush();
}

void AppEventManager::OnApplicationQuit() { _kestrelAnalyticsManager->Flush(); }

void AppEventManager::Initialize() {
  const auto onLoaded = [this] {
    PlayerDataManager::GetDeviceID();  // Makes the id if there is none yet.
    // Must come before the event below, which goes through this same client.
    _kestrelAnalyticsManager->Initialize();
    if (PlayerDataManager::Instance().IsFirstSession) ReportInHouse("registered", {});
  };
  _kestrelAnalyticsManager->LoadConfig("FizzgroveAnalyticsConfig", {this, onLoaded});
}

bool AppEventManager::IsCheckAnalyticsReady(std::span<const platform::AnalyticsParameter> parameters) const {
  // An empty list passes, but a single unnamed parameter drops the whole event.
  return AppAnalyticsHandler::Instance().analyticsInitialized &&
         std::ranges::none_of(parameters, [](const auto& parameter) { return parameter.name.empty(); });
}

void AppEventManager::Report(const std::string& name, int gid, std::initializer_list<ReportItem> items) {
  ReportItem::Parameters parameters;
  for (const ReportItem& item : items) item.AppendTo(parameters, gid);
  if (IsCheckAnalyticsReady(parameters)) platform::AppAnalytics().LogEvent(name, parameters);
}

void AppEventManager::ReportInHouse(const std::string& name, std::initializer_list<EventParam> parameters) {
  _kestrelAnalyticsManager->LogEvent(name, std::vector(parameters));
}

std::string AppEventManager::GetLogTypeString(std::string_view memberName) {
  if (memberName == "NULL") return "N/A";
  // Names spell the signs that they cannot hold as letters.
  constexpr std::pair<std::string_view, std::string_view> kRewrites[] = {
      {"_", " "}, {" x ", ":"}, {" y ", "-"}, {" z ", "+"}};
  std::string text(memberName);
  // Order matters: underscores must become spaces first, because the later patterns contain
  // spaces. `Friend_Help__y__Normal` first gets two spaces on each side of the y, then becomes
  // "Friend Help - Normal".
  for (const auto& [from, to] : kRewrites) text = Strings::Replace(text, from, to);
  return text;
}

std::string AppEventManager::GetLevelPlayType(int gid) { return gid > 0 ? "Normal" : "N/A"; }

}  // namespace Fizzgrove
