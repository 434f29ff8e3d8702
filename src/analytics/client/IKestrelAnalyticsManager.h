#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analytics/client/EventParam.h"
#include "frame/Prelude.h"

namespace Kestrel::Analytics {

// The backend tells an event without parameters from one with an empty list.
using EventParams = std::optional<std::vector<EventParam>>;

// The client of the in-house analytics backend.
class IKestrelAnalyticsManager {
 public:
  virtual ~IKestrelAnalyticsManager() = default;

  // Sends the session-start event if the configuration asks for it.
  virtual void Initialize() = 0;
  virtual void LoadConfig(const std::string& configFileName, Action<> loadedCallback) = 0;
  virtual void LogEvent(const std::string& eventName, EventParams eventParams) = 0;
  // Blocks until every event that waits is in the restore file.
  virtual void Flush() = 0;
};

}  // namespace Kestrel::Analytics
