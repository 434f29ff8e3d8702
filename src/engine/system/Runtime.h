#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Clock.h"

namespace engine {

// Starts the engine and runs its frames, with or without a window.
class Runtime {
 public:
  struct Config {
    std::filesystem::path dataDir;
    std::filesystem::path settingsFile;  // Laid over the shipped settings.
    std::map<std::string, std::string> settings;
    std::optional<std::uint64_t> seed;
    // A simulated run starts its clock here, has a fixed time zone and device, waits for its transfers, and opens no
    // address.
    std::optional<DateTime> simulatedStart;
  };

  // Throws FatalError when the settings, the layouts or the data folder cannot be used.
  static void Start(const Config& config);
  // Start in two halves, so that a window can show a first picture between them. Open reads the settings, which the
  // window needs, and claims the data folder, which turns a second game away; Load reads all the rest.
  static void Open(const Config& config);
  static void Load(const Config& config);
  // One frame of that many seconds; `draw` is called at its place in the frame.
  static void Step(float seconds, const std::function<void()>& draw = {});
  static void SetPaused(bool paused);
  static void SetFocused(bool focused);
  // Sends the quit notice and saves.
  static void Shutdown();

 private:
  static void AdvanceTime(float seconds);
  static void RunFixedSteps();
};

}  // namespace engine
