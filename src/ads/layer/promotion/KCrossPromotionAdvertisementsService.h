#pragma once

#include "ads/layer/AdvertisementsService.h"

namespace Fizzgrove {
class IGameEventManager;
class IUserInformation;
}  // namespace Fizzgrove

namespace Kestrel::Ads {

// The source over the in-house cross-promotion service. It is available once the session request has been answered. It
// needs no unit ids and has no medium rectangle.
class KCrossPromotionAdvertisementsService : public AdvertisementsService {
 public:
  KCrossPromotionAdvertisementsService(std::string sdkKey, bool debugMode, Fizzgrove::IGameEventManager& events,
                                       std::shared_ptr<Fizzgrove::IUserInformation> userInformation)
      : _sdkKey(std::move(sdkKey)),
        _debugMode(debugMode),
        _gameEventManager(events),
        _userInformation(std::move(userInformation)) {}

  void Initialize() override;
  bool IsAvailable() const override;
  Rect GetBannerSize() const override;

 protected:
  std::unique_ptr<IAdvertisement> CreateUnit(AdType adType, const std::string& adUnit) override;

 private:
  std::string _sdkKey;
  bool _debugMode;
  Fizzgrove::IGameEventManager& _gameEventManager;
  std::shared_ptr<Fizzgrove::IUserInformation> _userInformation;
  Action<> _announce;
};

}  // namespace Kestrel::Ads
