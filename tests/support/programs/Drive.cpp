/*
 * Runs the verbs that arrive on standard input, one to a line, and prints what each returns. The
 * options are all filled in before the first verb reaches the driver. The first error ends the run
 * with status 1; the end of the input quits the game and gives 0.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "support/DevServer.h"
#include "support/Driver.h"

using namespace Fizzgrove;

namespace {

int RunVerbs(Driver& game) {
  std::string line;
  try {
    while (std::getline(std::cin, line)) {
      const std::string output = game.Run(line);
      // Flushed after each verb, so that a program at the other end of a pipe can read the answer
      // before it sends the next line.
      std::cout << output << (output.empty() || output.ends_with('\n') ? "" : "\n") << std::flush;
    }
    // Names the step for the log, in case quitting itself throws.
    line = "quit";
    game.Quit();
    return 0;
  } catch (const std::exception& error) {
    Log::Error("{}: {}", line, error.what());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Driver game;
  std::string now;
  std::vector<std::string> settings;
  bool withServer = false, quiet = false;
  CLI::App commandLine("Plays Fizzgrove by the verbs on standard input. Without --data-dir it starts as a new player.");
  game.options.Declare(commandLine);
  commandLine.add_option("--seed", game.options.seed, "Of all chance in the run");
  commandLine.add_option("--now", now, "The clock at the start, as 2026-03-10T12:00:00Z")
      ->check([](const std::string& text) { return DateTime::Parse(text) ? "" : "not a date and time"; });
  commandLine.add_option("--set", settings, "A setting, as path=value")->take_all();
  commandLine.add_flag("--window", game.options.window, "Shows the run");
  commandLine.add_flag("--with-server", withServer, "Starts a development server for the run");
  commandLine.add_flag("--engine-only", game.options.engineOnly, "Loads no scene");
  commandLine.add_flag("--quiet", quiet, "Logs only warnings and errors");
  CLI11_PARSE(commandLine, argc, argv);

  const TempFolder newPlayer;
  std::optional<DevServer> server;
  if (game.options.dataDir.empty()) game.options.dataDir = newPlayer.Path();
  if (withServer) game.options.server = server.emplace().Url();
  if (quiet) Log::SetThreshold(Severity::Warning);
  // Without --now the text is empty and does not parse, so the options keep their own clock.
  game.options.now = DateTime::Parse(now).value_or(game.options.now);
  // Split at the first '=', so the value may contain more of them: "a.b=c=d" sets a.b to "c=d".
  for (const auto& setting : settings)
    game.options.settings[setting.substr(0, setting.find('='))] = setting.substr(setting.find('=') + 1);
  const int status = RunVerbs(game);
  Files::Flush();
  return status;
}
