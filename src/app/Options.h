#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/system/Runtime.h"

namespace CLI {
class App;
}

namespace Fizzgrove {

// The command line that the game and the test driver share.
struct Options {
  std::filesystem::path dataDir;
  std::filesystem::path settingsFile;
  std::map<std::string, std::string> settings;  // Laid over the files', as Settings::Set takes them.
  std::string server;                           // Empty leaves the settings' own, which by default plays offline.
  bool offline = false;
  std::string scene;

  void Declare(CLI::App& commandLine);
  engine::Runtime::Config ToConfig() const;
};

}  // namespace Fizzgrove
