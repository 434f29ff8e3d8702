#pragma once

#include <map>

#include "ads/layer/CombinedAdvertisement.h"
#include "ads/layer/ICombinedAdvertisementsService.h"

namespace Kestrel::Ads {

// Keeps the sources in order of weight, and one CombinedAdvertisement for each registered format.
class CombinedAdvertisementsService : public ICombinedAdvertisementsService {
 public:
  void AddService(int weight, std::shared_ptr<IAdvertisementsService> service) override;
  void Initialize() override;
  bool IsAvailable() const override;
  bool IsAdReady(AdType adType) const override;
  void Register(AdType adType, const std::string& adUnit) override;
  void Show(AdType adType, ResultCallback resultCallback = {}, const AdEventData& adEventData = {}) override;
  void LoadAd(AdType adType) override;
  void CloseAds(AdType adType) override;
  bool IsAdsShowing(AdType adType) const override;
  bool IsAdPending(AdType adType) const override;
  Rect GetBannerSize() const override;
  // Always throws: only a single source knows when its ad was shown.
  [[noreturn]] DateTime GetWatchedTime(AdType adType) const;

 private:
  bool AnySource(auto test) const;

  CombinedAdvertisement::Sources _advertisementsServices;
  std::map<AdType, CombinedAdvertisement> _adsTable;
};

}  // namespace Kestrel::Ads
