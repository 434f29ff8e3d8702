#pragma once

#include "frame/SingletonBehaviour.h"
#include "platform/reachability/Reachability.h"

namespace Fizzgrove {

using platform::NetStatus;

// Tells whether the network can be reached, and retries the store's set-up when it comes back.
class IRVManager : public SingletonBehaviour<IRVManager> {
 public:
  NetStatus CurrentNetStatus() const { return platform::Reachability::Instance().Status(); }
  // Any status but offline counts.
  bool IsReachable() const { return CurrentNetStatus() != NetStatus::Offline; }
  void CheckCurrentNetStatus();

  void Start() override;
  void Update() override { platform::Reachability::Instance().Poll(); }

 private:
  void OnStatusChanged(NetStatus status);
};

}  // namespace Fizzgrove
