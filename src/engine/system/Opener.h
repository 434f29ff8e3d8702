#pragma once

#include <string>

#include "engine/core/Action.h"

namespace engine::Opener {

// Starts the desktop's opener, the program of the setting "opener.program" (xdg-open by default), with `target` as its
// one argument and no shell between. When the program cannot be started, or ends in failure, `onFailed` is called in a
// later frame. One that runs on for a while is taken to have opened it: some openers stay until the page is closed.
void Start(const std::string& target, Action<> onFailed);

// The frame loop's call: hears which openers have ended.
void Pump();

}  // namespace engine::Opener
