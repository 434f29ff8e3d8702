/*
 * Starts the cross-promotion SDK, passes on its ready event and builds units by ad type. The SDK's
 * event object is global, so Initialize manages its own subscription there before it starts the
 * SDK.
 */
#include "ads/layer/promotion/KCrossPromotionAdvertisementsService.h"

#include "ads/crosspromotion/CrossPromotionCallbacks.h"
#include "ads/crosspromotion/CrossPromotionSdk.h"
#include "ads/layer/promotion/KCrossPromotionAds.h"

namespace Kestrel::Ads {

using CrossPromotion::CrossPromotionSdk;

void KCrossPromotionAdvertisementsService::Initialize() {
  Event<>& initialized = CrossPromotion::CrossPromotionCallbacks.OnInitializedEvent;
  // Drops the subscription of an earlier Initialize, so a repeated call does not announce twice.
  initialized.Remove(_announce);
  // The capture copies the listeners as they are now; one added after Initialize is not called by
  // this handler.
  _announce = {this, [listeners = OnInitializedEvent] { listeners(); }};
  initialized.Add(_announce);
  CrossPromotionSdk::Initialize(_sdkKey, _debugMode, _userInformation);
}

bool KCrossPromotionAdvertisementsService::IsAvailable() const { return CrossPromotionSdk::IsInitialized(); }

std::unique_ptr<IAdvertisement> KCrossPromotionAdvertisementsService::CreateUnit(AdType adType, const std::string&) {
  switch (adType) {
    case AdType::None: return nullptr;
    case AdType::Interstitial: return std::make_unique<KCrossPromotionInterstitialAds>();
    case AdType::Reward: return std::make_unique<KCrossPromotionRewardAds>();
    case AdType::Banner: return std::make_unique<KCrossPromotionBannerAds>(_gameEventManager);
    default: Log::Error("There is no type for {}!", EnumName(adType)); return nullptr;
  }
}

Rect KCrossPromotionAdvertisementsService::GetBannerSize() const {
  const Vec2 size = CrossPromotionSdk::GetBannerSize();
  const float height = size.y * Screen::Dpi() / kBaseDpi;
  // With a height of 150 on a screen 1920 high, y is 150 - 960 = -810.
  return {0, height - Screen::Size().y / 2, size.x, height};
}

}  // namespace Kestrel::Ads
