#pragma once

#include "frame/Prelude.h"
#include "platform/native/NativeBridge.h"

namespace Fizzgrove {

namespace AndroidRotationLockUtil {

// Whether the phone's own setting lets the screen turn.
inline bool AllowAutorotation() {
  platform::NativeBridge& bridge = platform::NativeBridge::Instance();
  const platform::NativeValue activity = bridge.GetStatic(platform::kMainActivityClass, "currentActivity");
  if (std::holds_alternative<std::monostate>(activity)) Log::Warning("GetPlayerActivity is null");
  return platform::ValueOf<int>(bridge.Call("com.morvane.plugin.RotationLock", "GetAutorotateSetting", {activity})) !=
         0;
}

}  // namespace AndroidRotationLockUtil

}  // namespace Fizzgrove
