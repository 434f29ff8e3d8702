#pragma once

#include <string>

#include "frame/Prelude.h"

namespace Kestrel::Analytics {

// The client's configuration resource. It names the section of the settings that holds the address and the key.
struct KestrelAnalyticsConfig {
  std::string URL() const { return Settings::Text(settingsSection + ".url"); }
  std::string APIKey() const { return Settings::Text(settingsSection + ".apiKey"); }

  void Describe(JsonFields& field) {
    field("_settingsSection", settingsSection);
    field("_sendSessionStartEvent", SendSessionStartEvent);
    field("_ignoreUserIdForSessionStartEvent", IgnoreUserIdForSessionStartEvent);
    field("_sendRegisteredEvent", SendRegisteredEvent);
    field("_retryDuration", RetryDuration);
  }

  std::string settingsSection;
  bool SendSessionStartEvent = false;
  bool IgnoreUserIdForSessionStartEvent = false;
  bool SendRegisteredEvent = false;
  float RetryDuration = 0;  // Seconds; each failure in a row waits one step longer.
};

// The key of one app.
struct AppApiKey {
  const std::string& GetPlatformApiKey() const { return ApiKey; }

  std::string AppPackageName;
  std::string ApiKey;
};

}  // namespace Kestrel::Analytics
