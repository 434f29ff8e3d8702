#pragma once

#include "ads/layer/IAdvertisement.h"

namespace Kestrel::Ads {

// The density at which one density-independent unit is one pixel.
inline constexpr float kBaseDpi = 160;

// One source of ads: a network with at most one unit for each format.
class IAdvertisementsService : public Object {
 public:
  virtual void Initialize() = 0;
  virtual bool IsAvailable() const = 0;
  virtual bool IsAdReady(AdType adType) const = 0;
  // A format that has a unit is left alone.
  virtual void Register(AdType adType, const std::string& adUnit) = 0;
  // A source that cannot take the request calls `fallbackCallback`, or without one answers false.
  virtual void Show(AdType adType, ResultCallback resultCallback, Action<> fallbackCallback,
                    const AdEventData& adEventData) = 0;
  virtual void LoadAd(AdType adType) = 0;
  virtual void CloseAds(AdType adType) = 0;
  virtual bool IsAdsShowing(AdType adType) const = 0;
  // Screen pixels.
  virtual Rect GetBannerSize() const = 0;
  virtual DateTime GetWatchedTime(AdType adType) const = 0;

  // Raised when the network has finished its set-up.
  Event<> OnInitializedEvent;
};

}  // namespace Kestrel::Ads
