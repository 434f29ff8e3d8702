#pragma once

#include "frame/services/Manager.h"

namespace Kestrel::Analytics {
class IKestrelAnalyticsManager;
}

namespace Fizzgrove {

// Gives the service locator an analytics client of its own, outside the game.
class AnalyticsTestPersistentManagerComponent : public Manager::ManagerSystemComponent {
 public:
  void Awake() override;

 protected:
  void DeclareManagers() override;
};

// Logs a few events through the locator's client. No configuration is loaded, so the client refuses each of them.
class KestrelAnalyticsTest : public Behaviour {
 public:
  void Awake() override;
  void StartTest();

 private:
  Routine LogSampleEvents();

  Kestrel::Analytics::IKestrelAnalyticsManager* _analyticsManager = nullptr;
};

}  // namespace Fizzgrove
