#include "platform/console/DebugConsole.h"

#include "engine/Engine.h"

namespace platform {

using namespace engine;

void DebugConsole::Launch() {
  static Ref<DebugConsole> console;
  if (console) return;
  console = Instantiate<DebugConsole>("DebugConsole");
  Scenes::KeepAcrossScenes(console->object());
}

void DebugConsole::Awake() {
  panel_ = Require("ConsolePanel");
  text_ = Require<Text>("ConsoleLines");
  Log::AddListener([console = Ref<DebugConsole>(this)](Severity severity, std::string_view line) {
    if (console) console->Record(severity, line);
  });
}

void DebugConsole::Record(Severity severity, std::string_view line) {
  constexpr size_t kKeptLines = 40;
  constexpr std::array kColors = {"#ffffff", "#ffd75e", "#ff8a8a"};  // In the order of Severity.
  lines_.push_back(fmt::format("<color={}>{}</color>", kColors.at(static_cast<size_t>(severity)), line));
  if (lines_.size() > kKeptLines) lines_.pop_front();
  hasNewLines_ = true;
}

void DebugConsole::Update() {
  if (Input::Pressed(Key::F12)) panel_->SetActive(!panel_->ActiveSelf());
  if (!panel_->ActiveSelf() || !std::exchange(hasNewLines_, false)) return;
  text_->SetText(Strings::Join(std::vector(lines_.begin(), lines_.end()), "\n"));
}

}  // namespace platform
