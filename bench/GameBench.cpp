// The whole game in a window, each figure beside that of a bare SDL window where there is one.

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "app/Assembly.h"
#include "engine/system/Window.h"
#include "play/GameMain.h"
#include "support/Bot.h"
#include "support/DevServer.h"
#include "support/LobbyVerbs.h"

using namespace Fizzgrove;

namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int kLaunches = 9;
constexpr int kLevelsDrawn = 4;
constexpr int kLevelsForMemory = 200;
constexpr int kShippedLevels = 120;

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

struct Launch {
  double milliseconds, megabytes;
};

// Runs a program until it says that its first frame is up.
Launch LaunchOnce(std::vector<std::string> words) {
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
  const double milliseconds = MillisecondsSince(start);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const Launch launch{milliseconds, Megabytes(child, "VmHWM")};
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(log[0]);
  return launch;
}

void MeasureLaunch() {
  const TempFolder folder;
  const auto programs = std::filesystem::canonical("/proc/self/exe").parent_path();
  Files::Write(folder.Path() / "settings.json", R"({"screen": {"scale": 0.75}})");
  std::vector<double> bare, game;
  double bareMegabytes = 0;
  for (int round = 0; round < kLaunches; ++round) {
    const Launch launch = LaunchOnce({programs / "BareWindow"});
    bare.push_back(launch.milliseconds);
    bareMegabytes = launch.megabytes;
    game.push_back(
        LaunchOnce({programs / "fizzgrove", "--data-dir", folder.Path(), "--settings", folder.Path() / "settings.json"})
            .milliseconds);
  }
  fmt::print("launch to first frame: {:.0f} ms; a bare window {:.0f} ms; ratio {:.2f}\n", Percentile(game, 0.5),
             Percentile(bare, 0.5), Percentile(game, 0.5) / Percentile(bare, 0.5));
  fmt::print("peak memory of a bare window: {:.0f} MB\n", bareMegabytes);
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

}  // namespace

int main(int argc, char** argv) {
  // The game logs as it plays; only the figures are wanted here.
  if (!std::freopen("/dev/null", "w", stderr)) return 1;
  const std::pair<std::string_view, void (*)()> measures[] = {{"launch", MeasureLaunch},
                                                              {"minimised", MeasureMinimised},
                                                              {"frames", MeasureDrawnFrames},
                                                              {"logic", MeasureLogicAndGrowth}};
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
}
