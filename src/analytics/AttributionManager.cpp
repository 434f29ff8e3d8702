#include "analytics/AttributionManager.h"

#include "frame/BurstGameSettings.h"
#include "platform/analytics/Attribution.h"

namespace Fizzgrove {

using platform::AttributionEnvironment;
using platform::AttributionLogLevel;

AttributionData AttributionData::FromSettings() {
  const auto secret = [](const std::string& name) {
    return static_cast<std::int64_t>(Settings::Number("attribution.secret." + name));
  };
  return {BurstGameSettings::AttributionAppToken(),
          secret("id"),
          secret("info1"),
          secret("info2"),
          secret("info3"),
          secret("info4")};
}

void AttributionManager::InitAttribution_Release(const AttributionData& data) {
  InitializeAttribution(AttributionEnvironment::Production, AttributionLogLevel::Info, data);
}

void AttributionManager::InitAttribution_Dev(const AttributionData& data) {
  InitializeAttribution(AttributionEnvironment::Sandbox, AttributionLogLevel::Verbose, data);
}

void AttributionManager::InitializeAttribution(AttributionEnvironment environment, AttributionLogLevel logLevel,
                                               const AttributionData& data) {
  platform::Attribution().AddSessionParameter("user_id", Application::DeviceId());
  platform::Attribution().Start({.appToken = data.AppToken,
                                 .environment = environment,
                                 .logLevel = logLevel,
                                 .launchDeferredDeepLink = true,
                                 .eventBuffering = false,
                                 .sendInBackground = false,
                                 .appSecret = {data.SecretID, data.Info1, data.Info2, data.Info3, data.Info4}});
}

void AttributionManager::AppEventLog(AttributionLogType logType) {
  platform::Attribution().TrackEvent({.token = GetEventToken(logType), .kind = std::string(EnumName(logType))});
}

// The milestones are the kinds that are named after a level.
void AttributionManager::AppEventLevelClearLog(int level) {
  if (const auto milestone = ParseEnum<AttributionLogType>("LevelClear" + std::to_string(level)))
    AppEventLog(*milestone);
}

void AttributionManager::AppEventRevenueLog(double price, const std::string& isoCurrencyCode) {
  platform::Attribution().TrackEvent({.token = BurstGameSettings::AttributionPurchaseToken(),
                                      .kind = "Revenue",
                                      .revenue = {{price, isoCurrencyCode}}});
}

std::string AttributionManager::GetEventToken(AttributionLogType logType) {
  return Settings::Text("attribution.eventTokens." + std::string(EnumName(logType)));
}

}  // namespace Fizzgrove
