/*
 * Brings up app analytics and then remote configuration as a chain of callbacks: dependency check,
 * analytics setup, fetch settings, defaults, fetch, apply. A failed dependency check ends the
 * chain before either service is set up. Fetched values reach the difficulty director and the
 * shared scratch record only when the fetch reports Activated.
 */
#include "analytics/remote/AppAnalyticsHandler.h"

#include <fmt/format.h>

#include "analytics/AppEventCommonParameters.h"
#include "analytics/AppEventManager.h"
#include "analytics/remote/RemoteKeys.h"
#include "data/PlayerDataManager.h"
#include "level/difficulty/DynamicDifficultyDirectorConfig.h"

namespace Fizzgrove {
namespace {

using namespace RemoteKeys;
using platform::IAppAnalytics;

constexpr std::chrono::minutes kSessionTimeout(30);
// Equals 20 seconds, and is handed to the service only in test mode.
constexpr std::chrono::milliseconds kTestFetchInterval(20'000);

}  // namespace

void AppAnalyticsHandler::Configure(const Properties& properties) {
  properties.Read("isRemoteConfigTestMode", isRemoteConfigTestMode);
}

void AppAnalyticsHandler::Start() {
  dynamicDifficultyDirectorTestGroup = "C";
  platform::AppAnalytics().CheckAndFixDependencies({this, &AppAnalyticsHandler::OnDependenciesChecked});
}

void AppAnalyticsHandler::OnDependenciesChecked(platform::DependencyStatus status) {
  // Stored before the test, so that the field also tells why the start stopped here.
  dependencyStatus = status;
  if (status != platform::DependencyStatus::Available) {
    Log::Error("The app-analytics service cannot start: {}", EnumName(status));
    return;
  }
  InitializeAnalytics();
  const auto interval = isRemoteConfigTestMode ? std::optional(kTestFetchInterval) : std::nullopt;
  platform::RemoteConfig().SetConfigSettings(interval, {this, &AppAnalyticsHandler::SetRemoteDefaults});
}

void AppAnalyticsHandler::InitializeAnalytics() {
  IAppAnalytics& analytics = platform::AppAnalytics();
  Log::Info("Enabling data collection.");
  analytics.SetCollectionEnabled(true);
  Log::Info("Set user properties.");
  analytics.SetUserProperty(IAppAnalytics::kSignUpMethodProperty, AppEventCommonParameters::GetPlatformName());
  analytics.SetUserId(PlayerDataManager::GetDeviceID());
  analytics.SetSessionTimeout(kSessionTimeout);
  // Raised only after the user id and the session timeout are set, and before the login event is
  // logged.
  analyticsInitialized = true;
  Log::Info("Logging a login event.");
  analytics.LogEvent(IAppAnalytics::kLoginEvent);
}

void AppAnalyticsHandler::SetRemoteDefaults() {
  // A new record is read instead of the shared m_TempBox, so these defaults are the values a
  // record is built with. The director's defaults come from its shared instance, as it stands
  // before this fetch is applied.
  const AppEventTempBox untouched;
  const auto& director = DynamicDifficultyDirectorConfig::GetInstance();
  platform::RemoteConfig().SetDefaults({{kCollectPlayDetails, fmt::to_string(untouched.CollectMoveDetails)},
                                        {kCollectPlayDetailsRate, fmt::to_string(untouched.MoveDetailsCollectRatio)},
                                        {kExperimentGroup, untouched.DynamicDifficultyDirectorTestGroup},
                                        {kActivationRatio, fmt::to_string(director.BalancingActivationMoveRatio)},
                                        {kEasierStep, fmt::to_string(director.DifficultyDecreaseMagnitude)},
                                        {kHarderStep, fmt::to_string(director.DifficultyIncreaseMagnitude)},
                                        {kMaxMagnitude, fmt::to_string(director.MaxEmphasizeMagnitude)},
                                        {kProgressChase, fmt::to_string(director.ProgressChaseDistance)}},
                                       {this, &AppAnalyticsHandler::FetchRemoteConfig});
}

void AppAnalyticsHandler::FetchRemoteConfig(bool defaultsAreSet) {
  // A failure here does not stop the chain; the fetch is still tried.
  if (!defaultsAreSet) Log::Warning("Failed to set the default Remote Config values.");
  Log::Info("Attempting to fetch remote config");
  platform::RemoteConfig().FetchAndActivate({this, &AppAnalyticsHandler::OnFetched});
}

void AppAnalyticsHandler::OnFetched(platform::FetchResult result) {
  if (result == platform::FetchResult::Failed) Log::Warning("Failed to fetch Remote Config values.");
  // An outcome that is neither Failed nor Activated ends here without a warning and leaves the
  // settings as they were.
  if (result != platform::FetchResult::Activated) return;
  Log::Info("Applying remote config");
  const platform::IRemoteConfig& config = platform::RemoteConfig();
  const auto whole = [&](const char* key) { return static_cast<int>(config.GetLong(key)); };
  const auto ratio = [&](const char* key) { return static_cast<float>(config.GetDouble(key)); };
  // The arguments go by position and neighbours share a type, so the compiler would not notice the
  // easier and harder steps being swapped.
  DynamicDifficultyDirectorConfig::GetInstance().ApplyConfig(
      ratio(kActivationRatio), whole(kEasierStep), whole(kHarderStep), whole(kMaxMagnitude), ratio(kProgressChase));
  AppEventManager::m_TempBox.SetRemoteConfig(config);
}

}  // namespace Fizzgrove
