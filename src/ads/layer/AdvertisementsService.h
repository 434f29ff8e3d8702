#pragma once

#include <map>
#include <memory>

#include "ads/layer/IAdvertisementsService.h"

namespace Kestrel::Ads {

// What all sources share: the table of units, and passing each call to the unit of its format.
class AdvertisementsService : public IAdvertisementsService {
 public:
  bool IsAdReady(AdType adType) const override;
  void Register(AdType adType, const std::string& adUnit) override;
  void Show(AdType adType, ResultCallback resultCallback, Action<> fallbackCallback,
            const AdEventData& adEventData) override;
  void LoadAd(AdType adType) override;
  void CloseAds(AdType adType) override;
  bool IsAdsShowing(AdType adType) const override;
  DateTime GetWatchedTime(AdType adType) const override;

 protected:
  // Null, after logging why, for a format that the source does not have.
  virtual std::unique_ptr<IAdvertisement> CreateUnit(AdType adType, const std::string& adUnit) = 0;
  static std::unique_ptr<IAdvertisement> RefuseUnit(AdType adType, const std::string& adUnit);

  IAdvertisement* FindUnit(AdType adType) const;
  // Raises OnInitializedEvent and drops its listeners.
  void AnnounceInitialized() { std::exchange(OnInitializedEvent, {})(); }

 private:
  std::map<AdType, std::unique_ptr<IAdvertisement>> _adsTable;
};

}  // namespace Kestrel::Ads
