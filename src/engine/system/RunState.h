/*
 * Holds the state of the run in one process-wide object, which Get returns by reference.
 */
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Forever.h"

namespace engine {

// What Runtime sets and Application tells.
struct RunState {
  static RunState& Get() { return Forever<RunState>(); }

  std::filesystem::path dataPath;
  std::string deviceId, clipboard;
  bool simulated = false, quitting = false, focused = true, paused = false;
  int targetFrameRate = 60;
  // After a frame's fixed steps, this trails Time::now_ by less than one step.
  double fixedTime = 0;
  Event<std::string_view> onUrlOpened;
};

}  // namespace engine
