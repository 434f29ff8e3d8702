#pragma once

#include "ads/layer/EmbeddedAdvertisement.h"
#include "ads/layer/FullScreenAdvertisement.h"

namespace Fizzgrove {
class IGameEventManager;
}

// The units of the cross-promotion source. When the service declines a show, the unit drops the request without an
// answer, and the combined ad takes it to the next source.
namespace Kestrel::Ads {

class KCrossPromotionBannerAds : public EmbeddedAdvertisement {
 public:
  explicit KCrossPromotionBannerAds(Fizzgrove::IGameEventManager& events) : _gameEventManager(events) {}

  void Initialize(Ads::AdType adType, const std::string& adUnit) override;
  void Show(ResultCallback resultCallback, const AdEventData& adEventData) override;
  void Close() override;
  bool IsRunning() const override { return _isShowing; }

 protected:
  void RequestLoad() override;

 private:
  void OnFallback();

  Fizzgrove::IGameEventManager& _gameEventManager;
  bool _isAnnounced = false;
};

// Never waits for a load. The service requests the next ad by itself when one is closed.
class KCrossPromotionFullScreenAds : public FullScreenAdvertisement {
 public:
  void Initialize(Ads::AdType adType, const std::string& adUnit) override;
  bool IsAdReady() const override;

 protected:
  void RequestLoad() override;
  void RequestShow() override;
  void OnNotReady() override;
  virtual void OnClosed() = 0;
};

class KCrossPromotionInterstitialAds : public KCrossPromotionFullScreenAds {
 public:
  void Initialize(Ads::AdType adType, const std::string& adUnit) override;

 protected:
  void OnClosed() override { Answer(true, true); }
};

// Answers when the ad is closed: true if it counted as watched by then.
class KCrossPromotionRewardAds : public KCrossPromotionFullScreenAds {
 public:
  void Initialize(Ads::AdType adType, const std::string& adUnit) override;

 protected:
  void RequestShow() override;
  void OnClosed() override { Answer(_rewarded, !_rewarded); }

 private:
  bool _rewarded = false;
};

}  // namespace Kestrel::Ads
