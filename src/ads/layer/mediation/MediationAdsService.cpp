/*
 * Feeds the shared ads layer from the mediation SDK. Initialize subscribes to the SDK's ready
 * event before starting it, so an event raised during the start still reaches AnnounceInitialized.
 * After that, CreateUnit picks the unit class for an ad type.
 */
#include "ads/layer/mediation/MediationAdsService.h"

#include "ads/layer/mediation/MediationAds.h"

namespace Kestrel::Ads {

using platform::AdMediation;

void MediationAdsService::Initialize() {
  AdMediation().OnInitialized().Add({this, &MediationAdsService::AnnounceInitialized});
  AdMediation().SetSdkKey(_sdkKey);
  AdMediation().Initialize();
}

bool MediationAdsService::IsAvailable() const { return AdMediation().IsInitialized(); }

std::unique_ptr<IAdvertisement> MediationAdsService::CreateUnit(AdType adType, const std::string& adUnit) {
  if (adUnit.empty()) return nullptr;
  switch (adType) {
    case AdType::Interstitial: return std::make_unique<MediationInterstitialAds>();
    case AdType::Reward: return std::make_unique<MediationRewardedAds>();
    case AdType::Banner: return std::make_unique<MediationBannerAds>(_gameEventManager);
    case AdType::MREC: return std::make_unique<MediationMRECAds>();
    default: return RefuseUnit(adType, adUnit);
  }
}

Rect MediationAdsService::GetBannerSize() const {
  // Without a banner on show the answer is an empty rectangle, and the FindUnit result below is
  // not dereferenced.
  if (!IsAdsShowing(AdType::Banner)) return {};
  const Rect layout = AdMediation().BannerLayout(FindUnit(AdType::Banner)->AdUnitId);
  // The height is the adaptive height scaled by screen density, not the layout's own.
  return {layout.x, -layout.y, layout.width, AdMediation().AdaptiveBannerHeight() * Screen::Dpi() / kBaseDpi};
}

}  // namespace Kestrel::Ads
