#pragma once

#include <exception>

namespace platform {

// The service that collects the exceptions which the game survives.
class ICrashReporting {
 public:
  virtual ~ICrashReporting() = default;

  virtual void LogException(const std::exception& error) = 0;
};

// On the desktop it writes records/crashes.log.
ICrashReporting& CrashReporting();

}  // namespace platform
