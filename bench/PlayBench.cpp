// How fast the bot plays whole levels, from the start banner to the end of the bonus, without drawing.

#include <benchmark/benchmark.h>

#include "support/Bot.h"
#include "support/DevServer.h"
#include "support/LobbyVerbs.h"

namespace Fizzgrove {
namespace {

// A process can hold only one run of the game.
Driver& RunningGame() {
  static const TempFolder dataDir;
  static Driver game;
  if (game.options.dataDir.empty()) {
    game.options.dataDir = dataDir.Path();
    Log::SetThreshold(Severity::Error);
    ReachLobby(game);
  }
  return game;
}

void PlayLevel(benchmark::State& state) {
  Bot bot(RunningGame());
  const double start = Time::UnscaledNow();
  for (auto _ : state) {
    bot.StartLevel(static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(bot.Play());
  }
  state.counters["x_real_time"] = benchmark::Counter(Time::UnscaledNow() - start, benchmark::Counter::kIsRate);
}

BENCHMARK(PlayLevel)->ArgName("level")->DenseRange(4, 20, 2)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Fizzgrove

BENCHMARK_MAIN();
