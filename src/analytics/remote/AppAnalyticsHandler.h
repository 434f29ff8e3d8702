#pragma once

#include <string>

#include "frame/SingletonBehaviour.h"
#include "platform/analytics/AppAnalytics.h"
#include "platform/analytics/RemoteConfig.h"

namespace Fizzgrove {

// Starts the app-analytics service, then fetches the remote configuration once and applies it to the difficulty
// director and the report sampling. It belongs in the first scene: reports made before it has started are dropped.
// Attribute: isRemoteConfigTestMode.
class AppAnalyticsHandler : public SingletonBehaviour<AppAnalyticsHandler> {
 public:
  void Configure(const Properties& properties) override;
  void Start() override;

  bool analyticsInitialized = false;
  platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;
  bool isRemoteConfigTestMode = false;
  std::string dynamicDifficultyDirectorTestGroup;  // Reports carry the scratch record's group, not this one.

 private:
  void OnDependenciesChecked(platform::DependencyStatus status);
  void InitializeAnalytics();
  void SetRemoteDefaults();
  void FetchRemoteConfig(bool defaultsAreSet);
  void OnFetched(platform::FetchResult result);
};

}  // namespace Fizzgrove
