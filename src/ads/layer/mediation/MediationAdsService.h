#pragma once

#include "ads/layer/AdvertisementsService.h"

namespace Fizzgrove {
class IGameEventManager;
}

namespace Kestrel::Ads {

// The source over the outside ad-mediation service. Its units start loading as soon as they are registered.
class MediationAdsService : public AdvertisementsService {
 public:
  MediationAdsService(std::string sdkKey, Fizzgrove::IGameEventManager& events)
      : _sdkKey(std::move(sdkKey)), _gameEventManager(events) {}

  void Initialize() override;
  bool IsAvailable() const override;
  Rect GetBannerSize() const override;

 protected:
  std::unique_ptr<IAdvertisement> CreateUnit(AdType adType, const std::string& adUnit) override;

 private:
  std::string _sdkKey;
  Fizzgrove::IGameEventManager& _gameEventManager;
};

}  // namespace Kestrel::Ads
