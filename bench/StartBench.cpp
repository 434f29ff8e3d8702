// A start from a played save to the lobby, beside a start on the same save after the server once sent a table of a
// million rows. Such a reply is refused whole and nothing of it is kept, so the start after it should cost no more than
// half as much again as one on the save without it, offline or against a good server that sends the table again.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/PlayerDataManager.h"
#include "net/NetworkManager.h"
#include "support/DevServer.h"
#include "support/Driver.h"
#include "support/LobbyVerbs.h"

namespace Fizzgrove {
namespace {

namespace fs = std::filesystem;

using Stopwatch = std::chrono::steady_clock;

constexpr double kMostRatio = 1.5;
constexpr int kRefusedRows = 1'000'000;

enum class Fault { None, RefusedLevelTable, RefusedOptionTable };

// Each start gets a copy of the save of its fault.
fs::path startFolder;
std::map<Fault, fs::path> saveFolders;
std::map<std::string, double, std::less<>> medians;

// Plays in a process of its own, so that every start is a first one.
void RunGame(const fs::path& folder, const std::string& server, const std::function<void(Driver&)>& play) {
  const pid_t child = fork();
  if (child == 0) {
    Driver game;
    game.options.dataDir = folder;
    game.options.server = server;
    game.options.offline = server.empty();
    Log::SetThreshold(Severity::Error);
    play(game);
    game.Quit();
    Files::Flush();
    _exit(0);
  }
  int status = 1;
  waitpid(child, &status, 0);
  if (status != 0) throw std::runtime_error("The game did not reach the lobby");
}

void ReachLobbyAndSync(Driver& game) {
  ReachLobby(game);
  game.Until([] { return !NetworkManager::Instance().IsWaiting(); }, "the end of the sync");
}

struct Case {
  const char* name;
  Fault fault;
  bool withServer;
  const char* reference;  // the case of the same start without the fault
};

// Named for what they start on; a case without a fault is the reference of those that name it.
constexpr std::array kCases = {
    Case{"OnASave", Fault::None, false, nullptr},
    Case{"OnASaveAfterARefusedLevelTable", Fault::RefusedLevelTable, false, "OnASave"},
    Case{"OnASaveAfterARefusedOptionTable", Fault::RefusedOptionTable, false, "OnASave"},
    Case{"OnASaveWithTheServer", Fault::None, true, nullptr},
    Case{"OnASaveAfterARefusedLevelTableWithTheServer", Fault::RefusedLevelTable, true, "OnASaveWithTheServer"},
};

void Start(benchmark::State& state, const Case& start, const DevServer& server) {
  std::vector<double> milliseconds;
  for (auto _ : state) {
    fs::remove_all(startFolder);
    fs::copy(saveFolders.at(start.fault), startFolder, fs::copy_options::recursive);
    const auto begun = Stopwatch::now();
    RunGame(startFolder, start.withServer ? server.Url() : "", ReachLobbyAndSync);
    milliseconds.push_back(std::chrono::duration<double>(Stopwatch::now() - begun).count() * 1000);
    state.SetIterationTime(milliseconds.back() / 1000);
  }
  std::ranges::sort(milliseconds);
  medians[start.name] = milliseconds.at(milliseconds.size() / 2);
}

std::string Rows(std::string_view pattern) {
  std::string text = "[";
  for (int row = 1; row <= kRefusedRows; ++row) {
    text += fmt::format(fmt::runtime(pattern), row);
    text += row < kRefusedRows ? ",\n" : "]\n";
  }
  return text;
}

// Level 6 and some coins, with the server's tables stored, as a player's save is after a few days; then the same save
// after one start at which the server sent a table of a million rows. The server sends its own tables again after it,
// at a version higher than both saves hold.
void PlaySaves(const DevServer& server, const fs::path& scratch) {
  const fs::path& save = saveFolders[Fault::None] = scratch / "save";
  RunGame(save, server.Url(), [](Driver& game) {
    ReachLobbyAndSync(game);
    PlayerDataManager::Instance().CurrentLevelNo = 6;
    PlayerDataManager::Instance().SaveCurrentLevel();
    PlayerDataManager::Instance().SetCoin(321);
    Prefs::Commit();
  });
  for (const auto& [fault, file, rows] : {std::tuple{Fault::RefusedLevelTable, "game.json", R"({{"gid":{}}})"},
                                          {Fault::RefusedOptionTable, "option.json", R"({{"option_id":{}}})"}}) {
    const fs::path served = server.TablesDir() / file;
    const std::string good = *Files::Read(served);
    Files::Write(served, Rows(rows));
    const fs::path& faulty = saveFolders[fault] = scratch / file;
    fs::copy(save, faulty, fs::copy_options::recursive);
    RunGame(faulty, server.Url(), ReachLobbyAndSync);
    Files::Write(served, good + " ");
  }
}

}  // namespace
}  // namespace Fizzgrove

int main(int argc, char** argv) {
  using namespace Fizzgrove;
  const TempFolder scratch;
  startFolder = scratch.Path() / "start";
  const DevServer server;
  PlaySaves(server, scratch.Path());
  for (const Case& start : kCases) {
    benchmark::RegisterBenchmark(start.name,
                                 [&start, &server](benchmark::State& state) { Start(state, start, server); })
        ->Iterations(15)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  bool within = true;
  for (const Case& start : kCases) {
    if (!start.reference || !medians.contains(start.name) || !medians.contains(start.reference)) continue;
    const double median = medians.at(start.name), plain = medians.at(start.reference);
    within &= median <= kMostRatio * plain;
    fmt::print("start {}: {:.0f} ms, {:.2f} times a start on the same save without the fault (limit {})\n", start.name,
               median, median / plain, kMostRatio);
  }
  return within ? 0 : 1;
}
