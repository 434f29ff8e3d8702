#pragma once

#include <string>

#include "frame/Prelude.h"
#include "frame/services/Lifecycle.h"

namespace Fizzgrove {

// The player's consent to tracking.
class IAppTrackingTransparencyManager : public ITick {
 public:
  virtual void RefreshStatus() = 0;
  virtual void Initialize(Action<> callback) = 0;
  virtual bool IsDetermined() const = 0;
  virtual bool IsEnabled() const = 0;
  virtual bool IsDenied() const = 0;
  virtual int CountUpToRequest() const = 0;
  virtual void Request(Action<> callback) = 0;
};

// For platforms without a consent prompt.
class MockUpAppTrackingTransparencyManager : public IAppTrackingTransparencyManager {
 public:
  void RefreshStatus() override {}
  void Initialize(Action<> callback) override { callback(); }
  bool IsDetermined() const override { return false; }
  bool IsEnabled() const override { return false; }
  bool IsDenied() const override { return false; }
  int CountUpToRequest() const override { return 1; }
  void Request(Action<> callback) override;
  void Tick() override {}
};

// Only reads the platform's consent status; everything else throws.
class AppTrackingTransparencyManagerForKestrelAnalytics : public IAppTrackingTransparencyManager {
 public:
  bool IsDetermined() const override;
  bool IsDenied() const override;

  void RefreshStatus() override { Refuse(); }
  void Initialize(Action<>) override { Refuse(); }
  bool IsEnabled() const override { Refuse(); }
  int CountUpToRequest() const override { Refuse(); }
  void Request(Action<>) override { Refuse(); }
  void Tick() override { Refuse(); }

 private:
  [[noreturn]] static void Refuse();
};

// Asks the server whether the consent prompt is switched on for a game and version. Any failure answers false.
class AppTrackingTransparencyServerRequest {
 public:
  static void Send(const std::string& id, const std::string& applicationVersion, Action<bool> callback);
};

}  // namespace Fizzgrove
