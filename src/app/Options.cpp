/*
 * Binds the command line to the fields of Options and turns them into the engine's configuration.
 * Declare must run before parsing, and the Options object must outlive it, because CLI11 writes
 * through references to the fields; ToConfig is for afterwards.
 */
#include "app/Options.h"

#include <CLI/App.hpp>
#include <cstdlib>

namespace Fizzgrove {
namespace {

std::filesystem::path DefaultDataDir() {
  // An empty XDG_DATA_HOME counts as unset. Without HOME as well, the data lands below the working
  // directory.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "fizzgrove";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/fizzgrove";
}

}  // namespace

void Options::Declare(CLI::App& commandLine) {
  // Must precede the add_option calls, because CLI11 copies these defaults into an option when it
  // is added. A repeated option then takes its last value.
  commandLine.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  commandLine.failure_message(
      [](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + '\n'; });
  commandLine.add_option("--data-dir", dataDir, "Where progress is kept (default: $XDG_DATA_HOME/fizzgrove)")
      ->type_name("DIR");
  commandLine.add_option("--settings", settingsFile, "A JSON file laid over the shipped settings")->type_name("FILE");
  commandLine.add_option("--server", server, "Points every service address at this base")->type_name("URL");
  commandLine.add_flag("--offline", offline, "Plays as if there were no network");
  commandLine.add_option("--scene", scene, "Starts a developer scene, such as MapTool")->type_name("NAME");
}

engine::Runtime::Config Options::ToConfig() const {
  engine::Runtime::Config config{
      .dataDir = dataDir.empty() ? DefaultDataDir() : dataDir, .settingsFile = settingsFile, .settings = settings};
  // Written last, so that the dedicated options win over the same keys in `settings`. Left out,
  // they add no key.
  if (!server.empty()) config.settings["server"] = server;
  if (offline) config.settings["offline"] = "true";
  return config;
}

}  // namespace Fizzgrove
