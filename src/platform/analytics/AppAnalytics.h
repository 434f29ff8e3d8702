#pragma once

#include <chrono>
#include <span>
#include <string>

#include "engine/core/Action.h"
#include "platform/analytics/AnalyticsParameter.h"

namespace platform {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };

// The app-analytics service.
class IAppAnalytics {
 public:
  static constexpr const char* kSignUpMethodProperty = "sign_up_method";
  static constexpr const char* kLoginEvent = "login";

  virtual ~IAppAnalytics() = default;

  virtual void CheckAndFixDependencies(engine::Action<DependencyStatus> onDone) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetSessionTimeout(std::chrono::minutes timeout) = 0;
  virtual void LogEvent(const std::string& name, std::span<const AnalyticsParameter> parameters = {}) = 0;
};

// On the desktop it writes records/app_analytics.log. The setting "appAnalytics.available" can switch it off.
IAppAnalytics& AppAnalytics();

}  // namespace platform
