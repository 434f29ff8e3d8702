// The whole game in a window, each figure beside that of a bare SDL window where there is one, and at the end every
// figure against the goal that it is held to.

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/Assembly.h"
#include "engine/system/Window.h"
#include "play/GameMain.h"
#include "support/Bot.h"
#include "support/DevServer.h"
#include "support/LobbyVerbs.h"
#include "ui/PopupManager.h"

using namespace Fizzgrove;

namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int kLaunches = 9;
constexpr int kLevelsDrawn = 4;
constexpr int kLevelsForMemory = 200;
constexpr int kShippedLevels = 120;
constexpr int kIdleRounds = 3;
constexpr double kSettleSeconds = 1;
constexpr double kIdleSeconds = 4;
// Enough for a popup to finish opening and for what it shows to come to rest, as a player sees it.
constexpr double kOpeningSeconds = 2;
constexpr int kRestingLevel = 12;

// Where each measure, in a process of its own, leaves its figures for the summary.
std::filesystem::path figuresFile;

void Record(std::string_view name, double value) {
  std::ofstream(figuresFile, std::ios::app) << name << ' ' << value << '\n';
}

std::map<std::string, double> RecordedFigures() {
  std::map<std::string, double> figures;
  std::ifstream in(figuresFile);
  std::string name;
  for (double value = 0; in >> name >> value;) figures[name] = value;
  return figures;
}

double MillisecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

double Megabytes(pid_t process, std::string_view field) {
  const std::string status = Files::Read(fmt::format("/proc/{}/status", process)).value();
  return std::stod(status.substr(status.find(field) + field.size() + 1)) / 1024;
}

// The processor time that a process has used on all its threads, the graphics driver's included.
double CpuSeconds(pid_t process) {
  const std::string stat = Files::Read(fmt::format("/proc/{}/stat", process)).value();
  // The program's name, in parentheses, may hold spaces; the third field follows it.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string skipped;
  for (int field = 3; field < 14; ++field) fields >> skipped;
  double user = 0, system = 0;
  fields >> user >> system;
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The share of one core that a process uses while `run` runs, in per cent.
double CoreShare(pid_t process, const std::function<void()>& run) {
  const double before = CpuSeconds(process);
  const auto start = Stopwatch::now();
  run();
  return 100 * (CpuSeconds(process) - before) / (MillisecondsSince(start) / 1000);
}

// A program that has said that its first frame is up.
struct Child {
  pid_t process;
  int log;
  double milliseconds;
};

Child StartUntilFirstFrame(std::vector<std::string> words) {
  std::vector<char*> arguments;
  for (auto& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  std::array<int, 2> log{};
  if (pipe(log.data()) != 0) std::abort();
  const auto start = Stopwatch::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(log[1], STDERR_FILENO);
    _exit(execv(arguments[0], arguments.data()));
  }
  close(log[1]);
  std::string said;
  for (char letter = 0; !said.ends_with("first frame") && read(log[0], &letter, 1) == 1;) said += letter;
  return {child, log[0], MillisecondsSince(start)};
}

void Stop(const Child& child) {
  kill(child.process, SIGKILL);
  waitpid(child.process, nullptr, 0);
  close(child.log);
}

std::filesystem::path Program(std::string_view name) {
  return std::filesystem::canonical("/proc/self/exe").parent_path() / name;
}

struct Launch {
  double milliseconds, megabytes;
};

// Runs a program until it says that its first frame is up.
Launch LaunchOnce(std::vector<std::string> words) {
  const Child child = StartUntilFirstFrame(std::move(words));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const Launch launch{child.milliseconds, Megabytes(child.process, "VmHWM")};
  Stop(child);
  return launch;
}

void MeasureLaunch() {
  const TempFolder folder;
  Files::Write(folder.Path() / "settings.json", R"({"screen": {"scale": 0.75}})");
  std::vector<double> bare, game, bareMegabytes;
  for (int round = 0; round < kLaunches; ++round) {
    const Launch launch = LaunchOnce({Program("BareWindow")});
    bare.push_back(launch.milliseconds);
    bareMegabytes.push_back(launch.megabytes);
    game.push_back(
        LaunchOnce({Program("fizzgrove"), "--data-dir", folder.Path(), "--settings", folder.Path() / "settings.json"})
            .milliseconds);
  }
  fmt::print("launch to first frame: {:.0f} ms; a bare window {:.0f} ms; ratio {:.2f}\n", Percentile(game, 0.5),
             Percentile(bare, 0.5), Percentile(game, 0.5) / Percentile(bare, 0.5));
  fmt::print("peak memory of a bare window: {:.0f} MB\n", Percentile(bareMegabytes, 0.5));
  Record("first_frame_ms", Percentile(game, 0.5));
  Record("bare_first_frame_ms", Percentile(bare, 0.5));
  Record("bare_megabytes", Percentile(bareMegabytes, 0.5));
}

// A popup that a player may leave open in the lobby, and how the player opens it.
struct RestingPopup {
  std::string_view title, name;
  PopupType kind;
  void (*open)(Driver& game);
};

const std::array kRestingPopups = {
    RestingPopup{"Daily Spin", "spin", PopupType::PopupEventDailySpinReward,
                 [](Driver& game) { game.Press("IconSpin"); }},
    RestingPopup{"Daily Quests", "quests", PopupType::PopUpDailyQuest,
                 [](Driver& game) { game.Press("IconDailyQuest"); }},
    RestingPopup{"\"Leaving?\"", "quit", PopupType::PopupAppQuit, [](Driver& game) { game.Back(); }},
};

// The CPU of the game while nobody touches it, each round beside a bare window's, measured just before.
void MeasureIdle() {
  const TempFolder folder;
  Driver game;
  game.options.dataDir = folder.Path();
  game.options.window = true;
  game.options.settings = {{"screen.scale", "0.75"}};
  ReachLobby(game);
  const auto bareShare = [] {
    const Child bare = StartUntilFirstFrame({Program("BareWindow")});
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
    const double share =
        CoreShare(bare.process, [] { std::this_thread::sleep_for(std::chrono::duration<double>(kIdleSeconds)); });
    Stop(bare);
    return share;
  };
  const auto gameShare = [&game] {
    game.RunInRealTime(kSettleSeconds);
    return CoreShare(getpid(), [&game] { game.RunInRealTime(kIdleSeconds); });
  };
  // Answers the median share of the game and of the bare window, and records both under `name`.
  const auto measure = [&](std::string_view name) {
    std::vector<double> bare, shares;
    for (int round = 0; round < kIdleRounds; ++round) {
      bare.push_back(bareShare());
      shares.push_back(gameShare());
    }
    Record(fmt::format("{}_cpu", name), Percentile(shares, 0.5));
    Record(fmt::format("{}_bare_cpu", name), Percentile(bare, 0.5));
    return std::pair(Percentile(shares, 0.5), Percentile(bare, 0.5));
  };
  const auto [lobby, lobbyBare] = measure("lobby");
  fmt::print("idle lobby: {:.0f}% of a core; a bare window {:.0f}%\n", lobby, lobbyBare);
  fmt::print("peak memory in the lobby: {:.0f} MB\n", Megabytes(getpid(), "VmHWM"));
  Record("lobby_megabytes", Megabytes(getpid(), "VmHWM"));
  // Each popup is measured in rounds beside the lobby and a bare window, one right after the other, since the load of
  // the machine, which moves from one minute to the next, then weighs on all three alike. Its goal is held against
  // the lobby of its own rounds.
  for (const RestingPopup& popup : kRestingPopups) {
    std::vector<double> bare, lobbyShares, shares;
    for (int round = 0; round < kIdleRounds; ++round) {
      bare.push_back(bareShare());
      lobbyShares.push_back(gameShare());
      popup.open(game);
      game.Until(
          [&] {
            const PopupManager& popups = PopupManager::Instance();
            return popups.CurrentPopup && popups.CurrentPopupType == popup.kind;
          },
          popup.title);
      game.RunInRealTime(kOpeningSeconds);
      shares.push_back(gameShare());
      ReachLobby(game);
    }
    const double share = Percentile(shares, 0.5), beside = Percentile(lobbyShares, 0.5);
    Record(fmt::format("{}_cpu", popup.name), share);
    Record(fmt::format("{}_lobby_cpu", popup.name), beside);
    Record(fmt::format("{}_bare_cpu", popup.name), Percentile(bare, 0.5));
    fmt::print("idle lobby with {} open: {:.0f}% of a core; the lobby beside it {:.0f}%, a bare window {:.0f}%\n",
               popup.title, share, beside, Percentile(bare, 0.5));
  }
  Bot bot(game);
  bot.StartLevel(kRestingLevel);
  const auto [board, boardBare] = measure("board");
  fmt::print("board of level {} at rest: {:.0f}% of a core; a bare window {:.0f}%\n", kRestingLevel, board, boardBare);
  game.Quit();
}

void MeasureMinimised() {
  const TempFolder folder;
  Runtime::Start({.dataDir = folder.Path()});
  Window window("Benchmark");
  RegisterAllBehaviours();
  StartGame("");
  std::jthread desktop([] {
    const auto post = [](SDL_Event event) { SDL_PushEvent(&event); };
    std::this_thread::sleep_for(std::chrono::seconds(5));
    post({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const std::clock_t before = std::clock();
    std::this_thread::sleep_for(std::chrono::seconds(4));
    fmt::print("minimised: {:.2f}% of a core\n",
               100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / 4);
    post({.type = SDL_QUIT});
  });
  window.Run();
  Runtime::Shutdown();
}

// Times each frame in which a level is being played.
class FrameTimer : public Behaviour {
 public:
  std::vector<double> all, cascading;

  void LateUpdate() override {
    const double milliseconds = MillisecondsSince(std::exchange(last_, Stopwatch::now()));
    // The bot thinks only while the board is at rest, so a frame after a busy one holds none of its time.
    const bool playing = GameMain::main && !GameMain::main->isFirstBoardSetting && !GameMain::main->outOfGame;
    if (playing && std::exchange(wasPlaying_, playing)) all.push_back(milliseconds);
    if (playing && wasBusy_) cascading.push_back(milliseconds);
    wasPlaying_ = playing;
    wasBusy_ = playing && (GameMain::main->matching > 0 || GameMain::main->gravity > 0);
  }

 private:
  Stopwatch::time_point last_;
  bool wasPlaying_ = false, wasBusy_ = false;
};

void PlayLevels(bool inWindow, int count, const std::function<void(int played, FrameTimer&)>& afterEach) {
  const TempFolder folder;
  Driver game;
  game.options.dataDir = folder.Path();
  game.options.window = inWindow;
  game.options.settings = {{"screen.scale", "0.75"}, {"screen.vsync", "false"}};
  ReachLobby(game);
  const auto timer = SceneObject::Create("Timer")->Add<FrameTimer>();
  for (int played = 1; played <= count; ++played) {
    Bot bot(game);
    bot.StartLevel(1 + (inWindow ? played * 29 : played - 1) % kShippedLevels);
    bot.Play();
    afterEach(played, *timer);
  }
  game.Quit();
}

void MeasureDrawnFrames() {
  PlayLevels(true, kLevelsDrawn, [](int played, FrameTimer& timer) {
    if (played < kLevelsDrawn) return;
    fmt::print("whole frame at 540 x 960: median {:.1f} ms, 99th percentile {:.1f} ms, longest {:.1f} ms, of {}\n",
               Percentile(timer.all, 0.5), Percentile(timer.all, 0.99), Percentile(timer.all, 1), timer.all.size());
    fmt::print("peak memory over the lobby and {} levels: {:.0f} MB\n", kLevelsDrawn, Megabytes(getpid(), "VmHWM"));
    Record("frame_p99_ms", Percentile(timer.all, 0.99));
    Record("frame_longest_ms", Percentile(timer.all, 1));
    Record("levels_megabytes", Megabytes(getpid(), "VmHWM"));
  });
}

void MeasureLogicAndGrowth() {
  double worstPercentile = 0;
  PlayLevels(false, kLevelsForMemory, [&](int played, FrameTimer& timer) {
    worstPercentile = std::max(worstPercentile, Percentile(std::exchange(timer.cascading, {}), 0.99));
    timer.all = {};
    if (played == 20 || played == kShippedLevels || played == kLevelsForMemory) {
      fmt::print("memory without a window after {} levels: {:.1f} MB\n", played, Megabytes(getpid(), "VmRSS"));
    }
  });
  fmt::print("logic in the cascades of the heaviest level: 99th percentile {:.2f} ms a frame\n", worstPercentile);
}

// Runs another benchmark program and answers its figures as JSON.
nlohmann::json RunBenchmark(std::string_view name, std::string_view filter) {
  const std::string command =
      fmt::format("'{}' --benchmark_format=json --benchmark_filter='{}' 2>/dev/null", Program(name).string(), filter);
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    for (std::array<char, 4096> buffer{}; std::fgets(buffer.data(), buffer.size(), pipe);) output += buffer.data();
    if (pclose(pipe) != 0) output.clear();
  }
  const nlohmann::json figures = nlohmann::json::parse(output, nullptr, false);
  return figures.is_discarded() ? nlohmann::json::object() : figures.value("benchmarks", nlohmann::json::array());
}

// The references that the other benchmark programs give: the raw SDL frame, a still frame's allocations and the speed
// of headless play.
void MeasureReferences() {
  for (const auto& row : RunBenchmark("DrawBench", "Draw/(StraightToSdl|StillFrame)")) {
    const std::string name = row.value("name", "");
    if (name.starts_with("Draw/StraightToSdl")) Record("raw_sdl_frame_ms", row.value("real_time", 0.0));
    if (name.starts_with("Draw/StillFrame")) Record("still_frame_allocations", row.value("allocations", -1.0));
  }
  std::vector<double> speeds;
  for (const auto& row : RunBenchmark("PlayBench", "PlayLevel")) speeds.push_back(row.value("x_real_time", 0.0));
  if (!speeds.empty()) {
    Record("play_speed_least", Percentile(speeds, 0));
    Record("play_speed_median", Percentile(speeds, 0.5));
  }
}

// Each goal's figure beside its reference and its limit.
void PrintGoals() {
  const auto figures = RecordedFigures();
  const auto figure = [&](const std::string& name) {
    const auto found = figures.find(name);
    return found == figures.end() ? std::optional<double>() : std::optional(found->second);
  };
  fmt::print("\n{:<44} {:>10} {:>22} {:>22}  {}\n", "goal", "figure", "reference", "limit", "");
  const auto row = [](std::string_view goal, std::optional<double> value, std::string_view unit,
                      std::optional<double> reference, std::string_view referenceName, std::optional<double> limit,
                      bool atMost) {
    const auto number = [](std::optional<double> shown, std::string_view suffix) {
      return shown ? fmt::format("{:.1f} {}", *shown, suffix) : std::string("-");
    };
    const std::string verdict = !value || !limit                                 ? "not measured"
                                : (atMost ? *value <= *limit : *value >= *limit) ? "met"
                                                                                 : "NOT MET";
    fmt::print("{:<44} {:>10} {:>22} {:>22}  {}\n", goal, number(value, unit),
               reference ? fmt::format("{} {}", referenceName, number(reference, unit)) : std::string(referenceName),
               limit ? fmt::format("{} {}", atMost ? "at most" : "at least", number(limit, unit)) : std::string("-"),
               verdict);
  };
  const auto times = [](std::optional<double> reference, double factor, double plus = 0) {
    return reference ? std::optional(*reference * factor + plus) : std::nullopt;
  };
  for (const auto& [goal, name] : {std::pair{"1. idle lobby, CPU", "lobby"}, {"1. board at rest, CPU", "board"}}) {
    const auto bare = figure(fmt::format("{}_bare_cpu", name));
    row(goal, figure(fmt::format("{}_cpu", name)), "%", bare, "bare window", times(bare, 2, 5), true);
  }
  for (const RestingPopup& popup : kRestingPopups) {
    const auto lobby = figure(fmt::format("{}_lobby_cpu", popup.name));
    row(fmt::format("1. idle lobby, {} open, CPU", popup.title), figure(fmt::format("{}_cpu", popup.name)), "%", lobby,
        "lobby", times(lobby, 1.5), true);
  }
  const auto bareFirst = figure("bare_first_frame_ms");
  row("2. first drawn pixel", figure("first_frame_ms"), "ms", bareFirst, "bare window", times(bareFirst, 1.4), true);
  const auto bareMemory = figure("bare_megabytes");
  row("3. peak memory in the lobby", figure("lobby_megabytes"), "MB", bareMemory, "bare window",
      times(bareMemory, 1, 40), true);
  row(fmt::format("3. peak memory, lobby and {} levels", kLevelsDrawn), figure("levels_megabytes"), "MB", bareMemory,
      "bare window", times(bareMemory, 1, 60), true);
  const auto raw = figure("raw_sdl_frame_ms");
  row("4. frame, 99th percentile", figure("frame_p99_ms"), "ms", raw, "raw SDL", times(raw, 1.5), true);
  row("4. longest frame outside a scene load", figure("frame_longest_ms"), "ms", std::nullopt, "", 33.0, true);
  row("5. headless play, slowest level", figure("play_speed_least"), "x", figure("play_speed_median"), "median", 1000.0,
      false);
  row("5. allocations of a still frame", figure("still_frame_allocations"), "", std::nullopt, "", 0.0, true);
}

}  // namespace

int main(int argc, char** argv) {
  // The game logs as it plays; only the figures are wanted here.
  if (!std::freopen("/dev/null", "w", stderr)) return 1;
  const TempFolder figures;
  figuresFile = figures.Path() / "figures";
  const std::pair<std::string_view, void (*)()> measures[] = {
      {"launch", MeasureLaunch},        {"idle", MeasureIdle},
      {"minimised", MeasureMinimised},  {"frames", MeasureDrawnFrames},
      {"logic", MeasureLogicAndGrowth}, {"references", MeasureReferences}};
  for (const auto& [name, measure] : measures) {
    if (argc > 1 && !std::string_view(argv[1]).starts_with('-') && name != argv[1]) continue;
    // A process can hold only one run of the game.
    if (fork() == 0) {
      measure();
      std::fflush(stdout);
      _exit(0);
    }
    int status = 0;
    if (wait(&status) < 0 || status != 0) return fmt::print("{} failed\n", name), 1;
  }
  PrintGoals();
}
