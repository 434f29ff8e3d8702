/*
 * Finds three views by name and routes calls to one of them by ad type. ViewOf makes the choice
 * for Preload, Show, Close and IsShowing, and its empty result stands for a type without a view,
 * which each of them tests for. Awake must run first, since the other methods use the references
 * it stores.
 */
#include "ads/crosspromotion/views/CrossPromotionUI.h"

#include "ads/crosspromotion/views/CrossPromotionBannerUI.h"
#include "ads/crosspromotion/views/CrossPromotionFullScreenUI.h"

namespace Kestrel::CrossPromotion {

void CrossPromotionUI::Awake() {
  _banner = Require<CrossPromotionBannerUI>("PromotedBanner");
  _interstitial = Require<CrossPromotionFullScreenUI>("PromotedInterstitial");
  _reward = Require<CrossPromotionFullScreenUI>("PromotedReward");
}

void CrossPromotionUI::Initialize(ICrossPromotionController& controller, CrossPromotionAnalytics& analytics,
                                  const CrossPromotionConfig& config) {
  _banner->Initialize(analytics);
  _interstitial->Initialize(controller, analytics, config);
  _reward->Initialize(controller, analytics, config);
}

Ref<CrossPromotionAdView> CrossPromotionUI::ViewOf(AdType adType) const {
  switch (adType) {
    case AdType::Banner: return _banner;
    case AdType::Interstitial: return _interstitial;
    case AdType::Reward: return _reward;
    default: return {};
  }
}

void CrossPromotionUI::Preload(const AdInfo& adInfo, const AdResource& preloadData, PreparedCallback prepared,
                               AdErrorCallback timeOut) {
  const auto view = ViewOf(adInfo.PlacementType).As<CrossPromotionFullScreenUI>();
  // Without a full-screen view there is nothing to load, so the data counts as prepared: the
  // callback runs before Preload returns, and timeOut is not used.
  if (!view) return prepared(preloadData);
  view->PreloadAd(adInfo, preloadData, prepared, timeOut);
}

void CrossPromotionUI::Show(const AdInfoPtr& adInfo, const AdResource& resource, Action<> success, Action<> fallback) {
  if (const auto view = ViewOf(adInfo->PlacementType)) view->ShowAd(adInfo, resource, success, fallback);
}

void CrossPromotionUI::Close(AdType adType) {
  if (const auto view = ViewOf(adType)) view->CloseAd();
}

bool CrossPromotionUI::IsShowing(const AdInfo& adInfo) const {
  const auto view = ViewOf(adInfo.PlacementType);
  // The test comes first, so a type without a view answers false and no call goes through an empty
  // reference.
  return view && view->IsShowing(adInfo);
}

}  // namespace Kestrel::CrossPromotion
