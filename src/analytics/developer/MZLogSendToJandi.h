#pragma once

#include <string>

#include "frame/Prelude.h"

namespace Fizzgrove {

// A part of a debug panel that holds the address of the team messenger's webhook. Its button sends nothing.
class MZLogSendToJandi : public Behaviour {
 public:
  void OnPressSendToJandi() {}

  void Awake() override { LogString = Find<Text>("LogString"); }

  std::string url = Settings::Text("crashReport.webhookUrl");
  Ref<Text> LogString;
};

}  // namespace Fizzgrove
