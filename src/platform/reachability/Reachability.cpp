/*
 * Derives the connection's state from a setting and raises statusChanged when a poll finds it
 * different from the last one.
 */
#include "platform/reachability/Reachability.h"

#include <utility>

#include "engine/system/Settings.h"

namespace platform {
namespace {

class DesktopReachability : public Reachability {
 public:
  NetStatus Status() const override { return status_; }
  std::string LastError() const override { return {}; }
  void Poll() override {
    // The new status is stored before the event is raised, so a listener that calls Status sees
    // the new value.
    if (const NetStatus now = Probe(); std::exchange(status_, now) != now) statusChanged(now);
  }

 private:
  static NetStatus Probe() { return engine::Settings::Flag("offline") ? NetStatus::Offline : NetStatus::NetVerified; }

  NetStatus status_ = Probe();
};

}  // namespace

Reachability& Reachability::Instance() {
  static DesktopReachability reachability;
  return reachability;
}

}  // namespace platform
