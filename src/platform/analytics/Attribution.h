#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Info };

struct AttributionConfig {
  std::string appToken;
  AttributionEnvironment environment = AttributionEnvironment::Sandbox;
  AttributionLogLevel logLevel = AttributionLogLevel::Info;
  bool launchDeferredDeepLink = false;
  bool eventBuffering = false;
  bool sendInBackground = false;
  std::array<std::int64_t, 5> appSecret{};
};

struct AttributionEvent {
  struct Revenue {
    double amount = 0;
    std::string currency;
  };

  std::string token;
  std::string kind;  // What the token stands for; unlike the token, it may be logged.
  std::optional<Revenue> revenue;
  std::string transactionId = {};  // Lets the service count a purchase only once.
};

// The install-attribution service. It accepts events before its start.
class IAttribution {
 public:
  virtual ~IAttribution() = default;

  virtual void AddSessionParameter(const std::string& name, const std::string& value) = 0;
  virtual void Start(const AttributionConfig& config) = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;
};

// On the desktop it writes records/attribution.log.
IAttribution& Attribution();

}  // namespace platform
