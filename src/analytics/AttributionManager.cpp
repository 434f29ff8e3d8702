#include "analytics/AttributionManager.h"

#include "frame/BurstGameSettings.h"
#include "platform/analytics/Attribution.h"

namespace Fizzgrove {

using platform::AttributionEnvironment;
using platform::AttributionLogLevel;

namespace {

// The secret id is any 64-bit number; the largest double below 2^63 is the last that converts to one.
constexpr engine::Bounds<double> kSecretIdRange{-0x1p63, 0x1p63 - 1024};
// The four numbers of the secret fit in 32 bits, written signed or not.
constexpr engine::Bounds<double> kSecretInfoRange{-2'147'483'648.0, 4'294'967'295.0};

// Like every secret, a part that is out of range stays out of the log.
std::int64_t SecretPart(const std::string& name, engine::Bounds<double> range) {
  const std::string path = "attribution.secret." + name;
  const double value = Settings::Number(path);
  if (range.Holds(value)) return static_cast<std::int64_t>(value);
  engine::Log::Warning("settings: {} is out of range; 0 is used", path);
  return 0;
}

}  // namespace

AttributionData AttributionData::FromSettings() {
  return {BurstGameSettings::AttributionAppToken(), SecretPart("id", kSecretIdRange),
          SecretPart("info1", kSecretInfoRange),    SecretPart("info2", kSecretInfoRange),
          SecretPart("info3", kSecretInfoRange),    SecretPart("info4", kSecretInfoRange)};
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
