#pragma once

#include "ads/crosspromotion/views/CrossPromotionAdView.h"

namespace Kestrel::CrossPromotion {

// Shows a picture in a strip at the bottom of the screen, as large as fits.
class CrossPromotionBannerUI : public CrossPromotionAdView {
 public:
  void Initialize(CrossPromotionAnalytics& analytics) { _analytics = &analytics; }
  void ShowAd(AdInfoPtr adInfo, const AdResource& resource, Action<> success, Action<> fallback) override;
  void CloseAd() override { _root->SetActive(false); }

  void Awake() override;

 private:
  void OnScreenClicked();

  Ref<Image> _background, _safeAreaBackground, _picture;
};

}  // namespace Kestrel::CrossPromotion
