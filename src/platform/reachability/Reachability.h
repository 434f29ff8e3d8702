#pragma once

#include <string>

#include "engine/core/Action.h"

namespace platform {

enum class NetStatus { Offline, PendingVerification, Error, Mismatch, NetVerified };

// The device's check of its connection.
class Reachability {
 public:
  // On the desktop the network counts as verified unless the setting "offline" is true.
  static Reachability& Instance();
  virtual ~Reachability() = default;

  virtual NetStatus Status() const = 0;
  virtual std::string LastError() const = 0;
  // Once a frame; raises statusChanged.
  virtual void Poll() = 0;

  engine::Event<NetStatus> statusChanged;
};

}  // namespace platform
