#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Action.h"

namespace platform {

enum class FetchResult { Failed, NothingNew, Activated };

// The remote-configuration service. It holds every value as text; a key that was not fetched reads as its default.
class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;

  // Without an interval the service's own applies.
  virtual void SetConfigSettings(std::optional<std::chrono::milliseconds> minimumFetchInterval,
                                 engine::Action<> onDone) = 0;
  virtual void SetDefaults(std::map<std::string, std::string> defaults, engine::Action<bool> onDone) = 0;
  virtual void FetchAndActivate(engine::Action<FetchResult> onDone) = 0;

  virtual std::string GetText(const std::string& key) const = 0;
  virtual bool GetBool(const std::string& key) const = 0;
  virtual std::int64_t GetLong(const std::string& key) const = 0;
  virtual double GetDouble(const std::string& key) const = 0;
};

// On the desktop a fetch takes the setting "remoteConfig.values", and ends as "remoteConfig.fetch" names.
IRemoteConfig& RemoteConfig();

}  // namespace platform
