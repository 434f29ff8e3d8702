/*
 * Fetches the advertising id through the in-house plugin, with the platform's client as a second
 * way, and maps app packages to their numbers. A plugin error leads to RequestAndroidAdvertiserId,
 * whose result goes to the same caller in the same form, so the caller cannot tell which way was
 * used.
 */
#include "ads/consent/AdId.h"

#include <algorithm>
#include <stdexcept>

#include "frame/BurstGameSettings.h"
#include "platform/native/NativeBridge.h"
#include "platform/tracking/Tracking.h"

namespace Fizzgrove {
namespace {

std::vector<std::string> PackageIds() { return Settings::List("tracking.appPackageIds"); }

}  // namespace

void AndroidAdvertisementIdentifier::GetAdId(AdIdCallback callback) {
  // The plugin reports whether tracking is limited, while the callback expects whether it is
  // enabled, hence the negation.
  const auto onSuccess = [callback](const std::string& id, bool isLimited) { callback(id, !isLimited); };
  const auto onFallback = [callback](const std::string& id, bool isEnabled, const std::string& message) {
    if (!message.empty()) Log::Error(message);
    callback(id, isEnabled);
  };
  const auto onError = [onFallback](const std::string& message) {
    Log::Error(message);
    AdvertisingId::RequestAndroidAdvertiserId({kLasting, onFallback});
  };
  platform::Tracking().GetAdvertisingIdentifier({kLasting, onSuccess}, {kLasting, onError});
}

void AdvertisingId::RequestAndroidAdvertiserId(const Callback& callback) {
  using platform::ValueOf;
  constexpr const char* kClientClass = "com.google.android.gms.ads.identifier.AdvertisingIdClient";
  platform::NativeBridge& bridge = platform::NativeBridge::Instance();
  std::string id;
  std::string failure;
  bool isEnabled = false;
  try {
    const platform::NativeValue activity = bridge.GetStatic(platform::kMainActivityClass, "currentActivity");
    const auto info = ValueOf<std::string>(bridge.Call(kClientClass, "getAdvertisingIdInfo", {activity}));
    // An empty handle is turned into an exception so that it takes the same path as a failed call.
    if (info.empty()) throw std::runtime_error("The platform has no advertising-id client.");
    id = ValueOf<std::string>(bridge.Call(info, "getId"));
    // The client answers 0 when tracking is not limited, so 0 becomes true and 1 becomes false.
    isEnabled = ValueOf<int>(bridge.Call(info, "isLimitAdTrackingEnabled")) == 0;
  } catch (const std::exception& error) {
    Log::Error(error);
    failure = error.what();
  }
  // Stands outside the try, so success and failure both arrive here and an exception from the
  // callback is not taken for a failed lookup. If getId worked but the next call threw, the id is
  // passed on with tracking disabled and the error message.
  callback(id, isEnabled, failure);
}

std::string AppIndexByBundleName::GetPackageId(int appIndex) {
  const std::vector<std::string> packages = PackageIds();
  // Numbers start at 1: with three packages, 3 gives packages[2], while 0 and 4 give an empty
  // string.
  return appIndex >= 1 && appIndex <= std::ssize(packages) ? packages[appIndex - 1] : "";
}

std::string AppIndexByBundleName::GetAppIndex() {
  const std::vector<std::string> packages = PackageIds();
  const auto found = std::ranges::find(packages, BurstGameSettings::BundleName());
  // The position is counted from 0, so the first package gives "1".
  return found == packages.end() ? "" : std::to_string(found - packages.begin() + 1);
}

}  // namespace Fizzgrove
