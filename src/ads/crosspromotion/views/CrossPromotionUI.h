/*
 * Gives callers one object for three ad views, so that they pass an ad or its type and need not
 * know the view classes. Those classes are only declared ahead here, and a source file that calls
 * into them must include their headers.
 */
#pragma once

#include "ads/crosspromotion/AdInfo.h"

namespace Kestrel::CrossPromotion {

class CrossPromotionAdView;
class CrossPromotionAnalytics;
class CrossPromotionBannerUI;
class CrossPromotionFullScreenUI;
class ICrossPromotionController;
struct CrossPromotionConfig;

// The root of one instance's views. It passes each call to the view of the ad's type.
class CrossPromotionUI : public Behaviour {
 public:
  void Initialize(ICrossPromotionController& controller, CrossPromotionAnalytics& analytics,
                  const CrossPromotionConfig& config);
  void Preload(const AdInfo& adInfo, const AdResource& preloadData, PreparedCallback prepared, AdErrorCallback timeOut);
  void Show(const AdInfoPtr& adInfo, const AdResource& resource, Action<> success, Action<> fallback);
  void Close(AdType adType);
  bool IsShowing(const AdInfo& adInfo) const;

  void Awake() override;

 private:
  // Empty for a type that has no view; callers must test the result.
  Ref<CrossPromotionAdView> ViewOf(AdType adType) const;

  Ref<CrossPromotionBannerUI> _banner;
  Ref<CrossPromotionFullScreenUI> _interstitial, _reward;
};

}  // namespace Kestrel::CrossPromotion
