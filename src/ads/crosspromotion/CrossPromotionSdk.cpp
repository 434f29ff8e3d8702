/*
 * Keeps a single controller behind static calls and forwards each one to it. Initialize creates
 * the controller on its first call and starts it on every call. Queries made before that answer
 * false, and the banner size needs no controller at all.
 */
#include "ads/crosspromotion/CrossPromotionSdk.h"

#include "ads/crosspromotion/DeviceDetectingUtils.h"
#include "ads/crosspromotion/InitializationContainer.h"
#include "ads/crosspromotion/controllers/CrossPromotionController.h"

namespace Kestrel::CrossPromotion {
namespace {

// It lasts until the process ends.
CrossPromotionController* controller = nullptr;

// Dereferences the controller without a test, so callers check it first.
CrossPromotionDataController& DataController() { return controller->Parts().DataController; }

}  // namespace

void CrossPromotionSdk::Initialize(const std::string& adKey, bool debugMode,
                                   std::shared_ptr<Fizzgrove::IUserInformation> userInformation) {
  // The controller is created once and bound to the game's own event set, so listeners may
  // subscribe to CrossPromotionCallbacks before this call.
  if (!controller) {
    controller = new CrossPromotionController(
        {.adKey = adKey, .debugMode = debugMode, .user = std::move(userInformation)}, CrossPromotionCallbacks);
  }
  controller->Initialize();
}

bool CrossPromotionSdk::IsInitialized() { return controller && controller->IsInitialized(); }
bool CrossPromotionSdk::IsLoaded(AdType adType) { return controller && controller->IsLoaded(adType); }
bool CrossPromotionSdk::IsShowing(AdType adType) { return controller && controller->IsShowing(adType); }

void CrossPromotionSdk::Load(AdType adType) {
  if (controller) controller->Load(adType);
}

void CrossPromotionSdk::Show(AdType adType) {
  if (controller) controller->Show(adType);
}

void CrossPromotionSdk::Close(AdType adType) {
  if (controller) controller->Close(adType);
}

void CrossPromotionSdk::OpenDebugger(const std::string& devKey, const std::string& liveKey) {
  if (controller) DataController().OpenDebugger(devKey, liveKey);
}

Vec2 CrossPromotionSdk::GetBannerSize() {
  // Measured on the first call and kept from then on: 728 by 90 on a tablet, 320 by 50 otherwise.
  static const Vec2 size = DeviceDetectingUtils::IsTablet() ? Vec2(728, 90) : Vec2(320, 50);
  return size;
}

Color CrossPromotionSdk::GetBannerBackgroundColor() {
  // Black stands in while there is no controller; after creation the colour starts as white until
  // it is set.
  return controller ? DataController().BannerBackgroundColor : Color::Black();
}

void CrossPromotionSdk::SetBannerBackgroundColor(const Color& color) {
  if (controller) DataController().BannerBackgroundColor = color;
}

}  // namespace Kestrel::CrossPromotion
