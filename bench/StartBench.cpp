// A start from a played save to the lobby, beside a start on the same save after the server once sent a table of a
// million rows, or with one of its files damaged. Such a reply is refused whole and nothing of it is kept, and a
// damaged file is set aside and the copy before it used, so each start should cost no more than half as much again as
// one on the save without the fault, offline or against a good server that sends the table again.

#include <benchmark/benchmark.h>
#include <sys/stat.h>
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
// Laid on a copy of the save before each start, since the start sets the file aside.
enum class Damage { None, TooLarge, Fifo, LinkToADevice };

// Each start gets a copy of the save of its fault.
fs::path startFolder;
std::map<Fault, fs::path> saveFolders;
std::map<std::string, double, std::less<>> medians;
// For a case with a damaged file, the starts on the same save without it, taken in turn with its own, so that the load
// of a shared machine falls on both alike.
std::map<std::string, double, std::less<>> interleavedReferences;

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
  Damage damage = Damage::None;
  const char* damagedFile = "";
};

// Named for what they start on; a case without a fault is the reference of those that name it.
constexpr std::array kCases = {
    Case{"OnASave", Fault::None, false, nullptr},
    Case{"OnASaveAfterARefusedLevelTable", Fault::RefusedLevelTable, false, "OnASave"},
    Case{"OnASaveAfterARefusedOptionTable", Fault::RefusedOptionTable, false, "OnASave"},
    Case{"OnASaveWithTheServer", Fault::None, true, nullptr},
    Case{"OnASaveAfterARefusedLevelTableWithTheServer", Fault::RefusedLevelTable, true, "OnASaveWithTheServer"},
    Case{"OnASaveWithPreferencesTooLarge", Fault::None, false, "OnASave", Damage::TooLarge, "preferences"},
    Case{"OnASaveWithPreferencesAFifo", Fault::None, false, "OnASave", Damage::Fifo, "preferences"},
    Case{"OnASaveWithPreferencesLinkedToADevice", Fault::None, false, "OnASave", Damage::LinkToADevice, "preferences"},
    Case{"OnASaveWithOptionTableTooLarge", Fault::None, false, "OnASave", Damage::TooLarge, "Option.txt"},
    Case{"OnASaveWithLevelTableAFifo", Fault::None, false, "OnASave", Damage::Fifo, "LevelData.txt"},
    Case{"OnASaveWithAnalyticsQueueTooLarge", Fault::None, false, "OnASave", Damage::TooLarge, "AppEventRestore.json"},
    Case{"OnASaveWithAnalyticsQueueLinkedToADevice", Fault::None, false, "OnASave", Damage::LinkToADevice,
         "AppEventRestore.json"},
};

// Sparse, so that it costs the disk nothing.
void Lay(Damage damage, const fs::path& file) {
  if (damage == Damage::None) return;
  fs::remove(file);
  if (damage == Damage::TooLarge) {
    Files::Write(file, "");
    fs::resize_file(file, std::uintmax_t{8} << 30);
  }
  if (damage == Damage::Fifo) mkfifo(file.c_str(), 0644);
  if (damage == Damage::LinkToADevice) fs::create_symlink("/dev/zero", file);
}

double TimeAStart(const Case& start, Damage damage, const DevServer& server) {
  fs::remove_all(startFolder);
  fs::copy(saveFolders.at(start.fault), startFolder, fs::copy_options::recursive);
  Lay(damage, startFolder / start.damagedFile);
  const auto begun = Stopwatch::now();
  RunGame(startFolder, start.withServer ? server.Url() : "", ReachLobbyAndSync);
  return std::chrono::duration<double>(Stopwatch::now() - begun).count() * 1000;
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

void Start(benchmark::State& state, const Case& start, const DevServer& server) {
  std::vector<double> milliseconds, plain;
  for (auto _ : state) {
    if (start.damage != Damage::None) plain.push_back(TimeAStart(start, Damage::None, server));
    milliseconds.push_back(TimeAStart(start, start.damage, server));
    state.SetIterationTime(milliseconds.back() / 1000);
  }
  medians[start.name] = Median(milliseconds);
  if (!plain.empty()) interleavedReferences[start.name] = Median(plain);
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
    const double median = medians.at(start.name);
    const double plain =
        interleavedReferences.contains(start.name) ? interleavedReferences.at(start.name) : medians.at(start.reference);
    within &= median <= kMostRatio * plain;
    fmt::print("start {}: {:.0f} ms, {:.2f} times a start on the same save without the fault (limit {})\n", start.name,
               median, median / plain, kMostRatio);
  }
  return within ? 0 : 1;
}
