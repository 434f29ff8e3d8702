// The cost of a frame in which one more event is logged, with many waiting offline. A frame has 16.7 ms.

#include <benchmark/benchmark.h>

#include "analytics/client/KestrelAnalyticsManager.h"
#include "frame/CoroutineManager.h"
#include "frame/resources/IAssetManager.h"
#include "frame/services/IUserInformation.h"
#include "support/DevServer.h"
#include "support/Driver.h"

namespace Fizzgrove {
namespace {

using namespace Kestrel::Analytics;

// Shared by main and the benchmark: main starts it before any benchmark runs, since the timed loop
// steps it.
Driver game;

void LogLevelStart(IKestrelAnalyticsManager& client) {
  client.LogEvent("level_start", {{{"level", 12},
                                   {"was_cleared", 0},
                                   {"booster_1_usage", 0},
                                   {"booster_2_usage", 1},
                                   {"booster_3_usage", 0},
                                   {"session_id", "6390874080000000001234567890"},
                                   {"ddd_test_group", "C"}}});
}

void FrameThatLogsAnEvent(benchmark::State& state) {
  Files::Flush();
  // The events left on disk by the previous count would otherwise be there when the next client is
  // made, so each count starts without them.
  std::filesystem::remove(Application::DataPath() / "AppEventRestore.json");
  KestrelAnalyticsManager client(std::make_shared<SynchronousResourcesAssetManager>(),
                                 std::make_shared<KestrelAnalyticsLocalBackUp>(), CoroutineManager::Instance(),
                                 std::make_shared<DefaultUserInformation>());
  client.LoadConfig("FizzgroveAnalyticsConfig", {});
  for (int queued = 0; queued < state.range(0); ++queued) LogLevelStart(client);
  // The step after the bulk logging is outside the timed loop, so what that frame does with the
  // queued events is not charged to the first iteration.
  game.Step();
  for (auto _ : state) {
    LogLevelStart(client);
    game.Step();
  }
}
// The iterations are fixed because each one logs another event: with 2000 queued, 50 iterations
// bring the total logged to 2050, so the load stays close to its label.
BENCHMARK(FrameThatLogsAnEvent)
    ->Arg(0)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(20000)
    ->Iterations(50)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Fizzgrove

int main(int argc, char** argv) {
  using Fizzgrove::game;
  // Declared before the start and destroyed after Quit, so the folder exists for as long as the
  // game runs.
  const Fizzgrove::TempFolder folder;
  game.options.dataDir = folder.Path();
  game.options.engineOnly = true;
  game.Start();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  game.Quit();
}
