#pragma once

#include <string_view>

#include "frame/Prelude.h"

namespace Fizzgrove {

// Watches over a chain of requests, each sent on the reply to the last, and keeps the loading overlay up meanwhile.
// The network layer never answers a request that it drops, so a chain that has stopped waiting without ending has
// failed.
class MapToolServerJob {
 public:
  // `onFailure` is told why, in words for the designer.
  void Begin(Action<std::string_view> onFailure);
  // Fails the job when the server has not agreed. Only a true result lets the chain go on.
  bool Check(bool isAgreed);
  void End();
  // Once a frame.
  void Watch();

 private:
  void Fail(std::string_view why);

  Action<std::string_view> onFailure_;  // Set while a job runs.
};

}  // namespace Fizzgrove
