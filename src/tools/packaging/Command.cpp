#include "tools/packaging/Command.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace Fizzgrove {
namespace {

// An unnamed file that takes one stream of a command. Unlike a pipe, it cannot fill up and stall the command.
class Capture {
 public:
  Capture() : file_(std::tmpfile(), std::fclose) {
    if (!file_) throw std::system_error(errno, std::generic_category());
  }

  int Descriptor() const { return fileno(file_.get()); }
  std::string Text() const { return Files::Read(fmt::format("/proc/self/fd/{}", Descriptor())).value_or(""); }

 private:
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

void RunShell(std::string command, const Capture& output, const Capture& errors) {
  std::string shell = "/bin/sh", option = "-c";
  const std::array<char*, 4> arguments{shell.data(), option.data(), command.data(), nullptr};
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_adddup2(&streams, output.Descriptor(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&streams, errors.Descriptor(), STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawn(&child, shell.c_str(), &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (error != 0) throw std::system_error(error, std::generic_category());
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) continue;
}

}  // namespace

std::string Command::ExecuteCommand(const std::string& command) {
  Log::Info("Running command: {}", command);
  try {
    const Capture output, errors;
    RunShell(command, output, errors);
    Log::Info("{}\n{}", output.Text(), errors.Text());
    return output.Text();
  } catch (const std::exception& error) {
    Log::Info("Got exception: {}", error.what());
    return {};
  }
}

}  // namespace Fizzgrove
