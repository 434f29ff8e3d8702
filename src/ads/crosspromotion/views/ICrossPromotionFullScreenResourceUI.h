/*
 * Lets a full-screen view treat a still picture and a video alike. The defaults suit a resource
 * that needs no loading, cannot be skipped and ignores focus, and the progress methods are worked
 * out from the two time getters.
 */
#pragma once

#include "ads/crosspromotion/AdInfo.h"

namespace Kestrel::CrossPromotion {

struct CrossPromotionConfig;

// The picture or the video inside a full-screen view. Times are seconds.
class ICrossPromotionFullScreenResourceUI : public Behaviour {
 public:
  virtual void Initialize(const CrossPromotionConfig&) {}
  virtual void PreloadAd(const AdInfo&, const AdResource& preloadData, PreparedCallback prepared,
                         AdErrorCallback /*timeOut*/) {
    // Ready at once: the callback runs before PreloadAd returns.
    prepared(preloadData);
  }
  virtual void BeforeShowAd() = 0;
  virtual void ShowAd(const AdResource& resource) = 0;
  virtual void CloseAd() = 0;
  virtual void SkipAd() {}
  virtual bool HasSound() const = 0;
  virtual bool IsAdPrepared() const = 0;
  virtual float GetTotalPlayTime() const = 0;
  virtual float GetCurrentTime() const = 0;
  // In canvas units.
  virtual Vec2 GetResourceSize() const = 0;
  virtual void UpdatePlayTime() = 0;
  virtual void OnAdFocused(bool /*hasFocus*/) {}

  bool IsPlaying() const { return GetCurrentTime() < GetTotalPlayTime(); }
  // 7.5 of 30 seconds gives 0.25; a total of 0 gives 0 instead of a division by zero.
  float GetNormalizedCurrentTime() const { return GetTotalPlayTime() > 0 ? GetCurrentTime() / GetTotalPlayTime() : 0; }
};

}  // namespace Kestrel::CrossPromotion
