#include "tools/scenes/AnalyticsHarness.h"

#include "analytics/client/KestrelAnalyticsManager.h"
#include "frame/CoroutineManager.h"
#include "frame/resources/IAssetManager.h"
#include "frame/services/IUserInformation.h"

namespace Fizzgrove {

void AnalyticsTestPersistentManagerComponent::Awake() {
  Scenes::KeepAcrossScenes(object());
  ManagerSystemComponent::Awake();
}

void AnalyticsTestPersistentManagerComponent::DeclareManagers() {
  using namespace Kestrel::Analytics;
  ICoroutineManager& routines = CoroutineManager::Instance();
  // The runner belongs to its scene object.
  RegisterInstance(std::shared_ptr<ICoroutineManager>(&routines, [](ICoroutineManager*) {}));
  RegisterInstance<IKestrelAnalyticsManager>(std::make_shared<KestrelAnalyticsManager>(
      std::make_shared<ResourcesAssetManager>(routines), std::make_shared<KestrelAnalyticsLocalBackUp>(), routines,
      std::make_shared<UserInformation>("TestUser", Application::DeviceId())));
}

void KestrelAnalyticsTest::Awake() { OnClick("StartTest", {this, &KestrelAnalyticsTest::StartTest}); }

void KestrelAnalyticsTest::StartTest() {
  _analyticsManager = Manager::Instance->Get<Kestrel::Analytics::IKestrelAnalyticsManager>();
  _analyticsManager->Initialize();
  StartRoutine(LogSampleEvents());
}

Routine KestrelAnalyticsTest::LogSampleEvents() {
  using Params = std::vector<Kestrel::Analytics::EventParam>;
  co_await WaitSeconds(1);
  _analyticsManager->LogEvent("level_start", Params{{"Param1", "LvStart"}});
  co_await WaitSeconds(1.5f);
  _analyticsManager->LogEvent("level_clear", Params{{"ClearType", "Best"}, {"Score", 10000}});
  _analyticsManager->LogEvent("purchase", Params{{"Item1", 3.99}});
  co_await WaitSeconds(1.5f);
}

}  // namespace Fizzgrove
