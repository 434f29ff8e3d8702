/*
 * Forwards notification requests to a static native class and remembers the scheduled ids in ID,
 * so that they can be refused as duplicates and cancelled together.
 */
#include "frame/device/LocalPush.h"

#include <algorithm>

#include "frame/GlobalSetting.h"
#include "platform/native/NativeBridge.h"

namespace Fizzgrove {
namespace {

constexpr std::string_view kNotificationClass = "com.morvane.localpush.LocalNotification";

void Call(std::string_view method, const std::vector<platform::NativeValue>& arguments = {}) {
  platform::NativeBridge::Instance().Call(kNotificationClass, method, arguments);
}

}  // namespace

void LocalPush::SetNotification(int id, const std::string& ticker, const std::string& title, const std::string& body,
                                int second) {
  if (!isInit) return;
  if (std::ranges::count(ID, id) > 0) return Log::Info("LocalPush : ID가 중복됩니다.");
  ID.push_back(id);
  // The delay goes over in milliseconds. It is widened before the multiplication because 3,000,000
  // seconds is 3,000,000,000 ms, too much for a 32-bit int.
  Call("SetLocalNoti",
       {std::string(platform::kMainActivityClass), id, ticker, title, body, std::int64_t{second} * 1000});
}

void LocalPush::DeleteNotification(int id) {
  if (isInit) Call("CancelLocalNoti", {id});
}

void LocalPush::DeleteAllNotification() {
  if (!isInit) return;
  Call("DeleteNotiBar");
  // The exchange empties ID first, which frees the ids for scheduling again, while the loop
  // cancels from the old list.
  for (const int id : std::exchange(ID, {})) DeleteNotification(id);
}

void LocalPush::CheckLocalPushOpend() {
  if (GlobalSetting::Platform != BuildPlatform::Apple) Call("ResumeEvent");
}

}  // namespace Fizzgrove
