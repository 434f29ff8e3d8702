#pragma once

#include "ads/layer/AdvertisementsService.h"

namespace Kestrel::Ads {

// A unit of any format that shows nothing and answers success at once.
class MockUpAdvertisement : public IAdvertisement {
 public:
  void Show(ResultCallback resultCallback, const AdEventData&) override { resultCallback(true, false, AdType); }
  bool IsAdReady() const override { return true; }
  void LoadAd() override {}
  void Close() override {}
  bool IsRunning() const override { return false; }
  bool IsShowing() const override { return false; }
};

// A source without a network, for running the layer where none is wanted. It reports every format ready and showing.
class MockUpAdvertisementService : public AdvertisementsService {
 public:
  void Initialize() override { AnnounceInitialized(); }
  bool IsAvailable() const override { return true; }
  bool IsAdReady(AdType) const override { return true; }
  bool IsAdsShowing(AdType) const override { return true; }
  Rect GetBannerSize() const override { return {0, -Screen::Size().y / 2, 320, 100}; }

  void Show(AdType adType, ResultCallback resultCallback, Action<> fallbackCallback,
            const AdEventData& adEventData) override {
    if (FindUnit(adType) || fallbackCallback)
      AdvertisementsService::Show(adType, resultCallback, fallbackCallback, adEventData);
  }

 protected:
  std::unique_ptr<IAdvertisement> CreateUnit(AdType adType, const std::string& adUnit) override {
    return adType == AdType::None ? RefuseUnit(adType, adUnit) : std::make_unique<MockUpAdvertisement>();
  }
};

}  // namespace Kestrel::Ads
