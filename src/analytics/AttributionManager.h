#pragma once

#include <cstdint>
#include <string>

namespace platform {
enum class AttributionEnvironment;
enum class AttributionLogLevel;
}  // namespace platform

namespace Fizzgrove {

enum class AttributionLogType {
  None,
  InterstitialAdsImpression,
  RewardAdsImpression,
  SessionStart,
  LevelStart,
  LevelClear1,
  LevelClear10,
  LevelClear20,
  LevelClear30,
  LevelClear40,
  LevelClear50,
  LevelClear60,
  LevelClear80,
  LevelClear100,
  LevelClear150,
  LevelClear200,
  PurchaseInitiated,
  BonusSpin,
};

// The app token and the app secret with which the attribution service is started.
struct AttributionData {
  static AttributionData FromSettings();

  std::string AppToken;
  std::int64_t SecretID = 0;
  std::int64_t Info1 = 0;
  std::int64_t Info2 = 0;
  std::int64_t Info3 = 0;
  std::int64_t Info4 = 0;
};

// The game's only door to the install-attribution service. It keeps no state, and events may precede the start.
class AttributionManager {
 public:
  static void InitAttribution_Release(const AttributionData& data = AttributionData::FromSettings());
  static void InitAttribution_Dev(const AttributionData& data = AttributionData::FromSettings());
  static void InitializeAttribution(platform::AttributionEnvironment environment,
                                    platform::AttributionLogLevel logLevel, const AttributionData& data);

  static void AppEventLog(AttributionLogType logType);
  // Tracks nothing unless the level is a milestone.
  static void AppEventLevelClearLog(int level);
  static void AppEventRevenueLog(double price, const std::string& isoCurrencyCode);

  // Empty for a kind that has no token.
  static std::string GetEventToken(AttributionLogType logType);
};

}  // namespace Fizzgrove
