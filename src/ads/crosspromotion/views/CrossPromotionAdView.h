#pragma once

#include "ads/crosspromotion/AdInfo.h"

namespace Kestrel::CrossPromotion {

class CrossPromotionAnalytics;

// What the banner and the full-screen views share. The view's own object stays active; its child "Root" is shown with
// an ad.
class CrossPromotionAdView : public Behaviour {
 public:
  // Calls `fallback` instead when it cannot show that resource.
  virtual void ShowAd(AdInfoPtr adInfo, const AdResource& resource, Action<> success, Action<> fallback) = 0;
  virtual void CloseAd() = 0;
  bool IsShowing(const AdInfo& adInfo) const {
    return _adInfo && _adInfo->Id == adInfo.Id && _root->ActiveInHierarchy();
  }

  void Awake() override { _root = Require("Root"); }

 protected:
  // Reports the tap and opens the ad's destination. `media` is where the picture lies, in canvas units from the bottom
  // left.
  void FollowClick(const Rect& media, float playbackSeconds);
  Ref<Canvas> OwnCanvas() const { return object()->GetInParent<Canvas>(); }
  Vec2 CanvasSize() const { return Screen::Size() / OwnCanvas()->ScaleFactor(); }

  Ref<SceneObject> _root;
  AdInfoPtr _adInfo;
  CrossPromotionAnalytics* _analytics = nullptr;
};

}  // namespace Kestrel::CrossPromotion
