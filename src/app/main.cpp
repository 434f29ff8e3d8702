#include <CLI/CLI.hpp>
#include <csignal>

#include "app/Assembly.h"
#include "app/Options.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/system/Window.h"

namespace {

void Play(const Fizzgrove::Options& options) {
  const engine::Runtime::Config config = options.ToConfig();
  engine::Runtime::Open(config);
  // A developer scene has no splash, and a screen of its own.
  engine::Window window("Fizzgrove", options.scene.empty() ? "ui/splash" : "");
  engine::Runtime::Load(config);
  window.SetIcon("ui/app_icon");
  Fizzgrove::RegisterAllBehaviours();
  Fizzgrove::StartGame(options.scene);
  window.Run();
  engine::Runtime::Shutdown();
}

}  // namespace

int main(int argc, char** argv) try {
  Fizzgrove::Options options;
  CLI::App commandLine("Fizzgrove, a match-3 puzzle game.");
  options.Declare(commandLine);
  commandLine.set_version_flag("--version", "Fizzgrove " FIZZGROVE_VERSION);
  CLI11_PARSE(commandLine, argc, argv);

  // A closed connection or a full disk is an error to report, not a reason to die.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  Play(options);
  return engine::Errors::HadFatal() ? 1 : 0;
} catch (const std::exception& error) {
  engine::Log::Error(error);
  return 1;
}
