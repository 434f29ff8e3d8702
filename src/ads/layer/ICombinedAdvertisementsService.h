#pragma once

#include <memory>

#include "ads/layer/IAdvertisementsService.h"

namespace Kestrel::Ads {

// Several sources behind one entry. The heaviest is asked first.
class ICombinedAdvertisementsService {
 public:
  virtual ~ICombinedAdvertisementsService() = default;

  virtual void AddService(int weight, std::shared_ptr<IAdvertisementsService> service) = 0;
  virtual void Initialize() = 0;
  virtual bool IsAvailable() const = 0;
  virtual bool IsAdReady(AdType adType) const = 0;
  // A format without a unit id is never shown.
  virtual void Register(AdType adType, const std::string& adUnit) = 0;
  // Answers exactly once. A full-screen request made during another is answered false at once.
  virtual void Show(AdType adType, ResultCallback resultCallback = {}, const AdEventData& adEventData = {}) = 0;
  virtual void LoadAd(AdType adType) = 0;
  virtual void CloseAds(AdType adType) = 0;
  virtual bool IsAdsShowing(AdType adType) const = 0;
  // Whether a request of that format has not been answered yet.
  virtual bool IsAdPending(AdType adType) const = 0;
  // All zeros when no banner shows.
  virtual Rect GetBannerSize() const = 0;
};

}  // namespace Kestrel::Ads
