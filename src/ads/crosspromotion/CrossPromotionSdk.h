#pragma once

#include <memory>
#include <string>

#include "ads/crosspromotion/AdInfo.h"

namespace Fizzgrove {
class IUserInformation;
}

namespace Kestrel::CrossPromotion {

// The entry to the in-house cross-promotion service, which advertises the maker's other games. What it does is
// announced through CrossPromotionCallbacks. Calls made before Initialize are ignored.
class CrossPromotionSdk {
 public:
  // `debugMode` selects the test host. A later call ignores its arguments and only retries a failed session.
  static void Initialize(const std::string& adKey, bool debugMode,
                         std::shared_ptr<Fizzgrove::IUserInformation> userInformation = {});
  // True once the session request has been answered.
  static bool IsInitialized();

  static void Load(AdType adType);
  static bool IsLoaded(AdType adType);
  // Shows the loaded ad or raises the type's fallback event, inside the call.
  static void Show(AdType adType);
  static bool IsShowing(AdType adType);
  static void Close(AdType adType);

  static void OpenDebugger(const std::string& devKey, const std::string& liveKey);

  // In density-independent units.
  static Vec2 GetBannerSize();
  static Color GetBannerBackgroundColor();
  static void SetBannerBackgroundColor(const Color& color);
};

}  // namespace Kestrel::CrossPromotion
