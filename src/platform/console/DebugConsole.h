#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace platform {

// The log's latest lines, over whatever scene is running. F12 shows and hides them.
class DebugConsole : public engine::Behaviour {
 public:
  // Starts listening, hidden, for the rest of the run. Further calls do nothing.
  static void Launch();

  void Awake() override;
  void Update() override;

 private:
  void Record(engine::Severity severity, std::string_view line);

  std::deque<std::string> lines_;
  bool hasNewLines_ = false;
  engine::Ref<engine::SceneObject> panel_;
  engine::Ref<engine::Text> text_;
};

}  // namespace platform
