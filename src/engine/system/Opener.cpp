#include "engine/system/Opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "engine/system/Settings.h"

extern char** environ;

namespace engine::Opener {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kDefaultOpener = "xdg-open";
// After that long an opener that has not failed is taken to have done its work; it is still waited for, so that it
// leaves nothing behind when it ends. It is real time, since the program runs beside the game and not in its frames.
constexpr std::chrono::seconds kPatience{10};

struct Launch {
  pid_t child = -1;  // None when it could not be started.
  Clock::time_point startedAt;
  Action<> onFailed;
};

std::vector<Launch>& Launches() { return Forever<std::vector<Launch>>(); }

// Whether the launch is over, and whether it failed.
std::pair<bool, bool> Outcome(const Launch& launch) {
  if (launch.child < 0) return {true, true};
  int status = 0;
  const pid_t ended = waitpid(launch.child, &status, WNOHANG);
  if (ended == 0) return {false, false};
  return {true, ended < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0};
}

}  // namespace

void Start(const std::string& target, Action<> onFailed) {
  const std::string program = Settings::Text("opener.program", kDefaultOpener);
  std::string first = program, second = target;
  std::array<char*, 3> arguments{first.data(), second.data(), nullptr};
  // The opener keeps the standard streams and nothing else of the game: not a file, a socket or the sound device
  // that a library opened without closing it on exec, which the opener and the browser it starts would hold.
  posix_spawn_file_actions_t streamsOnly;
  posix_spawn_file_actions_init(&streamsOnly);
  posix_spawn_file_actions_addclosefrom_np(&streamsOnly, STDERR_FILENO + 1);
  pid_t child = -1;
  const int error = posix_spawnp(&child, program.c_str(), &streamsOnly, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streamsOnly);
  if (error) {
    Log::Warning("Cannot start {}: {}", program, std::strerror(error));
    child = -1;
  }
  Launches().push_back({child, Clock::now(), std::move(onFailed)});
}

void Pump() {
  std::vector<Action<>> failures;
  std::erase_if(Launches(), [&failures](Launch& launch) {
    const auto [over, failed] = Outcome(launch);
    if (failed) failures.push_back(std::move(launch.onFailed));
    if (!over && Clock::now() - launch.startedAt >= kPatience) launch.onFailed = {};
    return over;
  });
  for (const Action<>& failure : failures) Errors::Guard([&failure] { failure(); });
}

}  // namespace engine::Opener
