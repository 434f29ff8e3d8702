#pragma once

#include <optional>

#include "ads/layer/EmbeddedAdvertisement.h"
#include "ads/layer/FullScreenAdvertisement.h"
#include "platform/mediation/AdMediation.h"

namespace Fizzgrove {
class IGameEventManager;
}

// The units of the mediation source.
namespace Kestrel::Ads {

// Where a medium rectangle goes; handed to Show as its ad event data.
struct AdMRECData {
  float X = 0;
  float Y = 0;
};

// Ties a unit to one format of the mediation service.
template <class Base>
class MediationUnit : public Base {
 protected:
  explicit MediationUnit(platform::MediationFormat format) : _format(format) {}

  platform::MediationEvents& Events() const { return platform::AdMediation().Events(_format); }
  void RequestLoad() override { platform::AdMediation().Load(_format, this->AdUnitId); }
  void PutOnScreen() { platform::AdMediation().Show(_format, this->AdUnitId); }

  // Runs the handler for the events that concern this unit.
  void Listen(Event<const std::string&>& event, Action<> handler) {
    event.Add({this, [this, handler](const std::string& unit) {
                 if (unit == this->AdUnitId) handler();
               }});
  }

 private:
  platform::MediationFormat _format;
};

// A view that is loaded once and then put on and off the screen. A request runs from Show until Close or giving up.
class MediationViewAds : public MediationUnit<EmbeddedAdvertisement> {
 public:
  void Initialize(Ads::AdType adType, const std::string& adUnit) override;
  void Show(ResultCallback resultCallback, const AdEventData& adEventData) override;
  void Close() override;
  bool IsRunning() const override { return _isRunning; }

 protected:
  using MediationUnit::MediationUnit;

  virtual void BeforeShown() {}
  virtual void AfterShown() {}
  void CancelLoading() override;

 private:
  void OnViewLoaded();
  void ShowView();

  bool _isRunning = false;
  bool _isOnScreen = false;
  ResultCallback _resultEvent;
};

class MediationBannerAds : public MediationViewAds {
 public:
  explicit MediationBannerAds(Fizzgrove::IGameEventManager& events)
      : MediationViewAds(platform::MediationFormat::Banner), _gameEventManager(events) {}

  void Close() override;

 protected:
  void RequestLoad() override;
  void AfterShown() override;

 private:
  Fizzgrove::IGameEventManager& _gameEventManager;
};

// The medium rectangle. It keeps its last position, and counts as showing while it loads.
class MediationMRECAds : public MediationViewAds {
 public:
  MediationMRECAds() : MediationViewAds(platform::MediationFormat::Rectangle) {}

  void Show(ResultCallback resultCallback, const AdEventData& adEventData) override;

 protected:
  void BeforeShown() override;

 private:
  std::optional<AdMRECData> _adMRecData;
};

// Shows a loaded ad, or waits for one, and loads the next when it has ended.
class MediationFullScreenAds : public MediationUnit<FullScreenAdvertisement> {
 public:
  void Initialize(Ads::AdType adType, const std::string& adUnit) override;
  bool IsAdReady() const override { return platform::AdMediation().IsReady(AdUnitId); }

 protected:
  using MediationUnit::MediationUnit;

  void RequestShow() override { PutOnScreen(); }
  virtual void OnHidden() = 0;
  virtual void Reload() { LoadAd(); }
  void EndShow(bool success, bool canceled);
};

class MediationInterstitialAds : public MediationFullScreenAds {
 public:
  MediationInterstitialAds() : MediationFullScreenAds(platform::MediationFormat::Interstitial) {}

 protected:
  void OnHidden() override { EndShow(true, true); }
};

// Answers when the reward is granted, or when the ad is closed without one.
class MediationRewardedAds : public MediationFullScreenAds {
 public:
  MediationRewardedAds() : MediationFullScreenAds(platform::MediationFormat::Rewarded) {}

  void Initialize(Ads::AdType adType, const std::string& adUnit) override;

 protected:
  void OnHidden() override { EndShow(false, true); }
  void Reload() override { StartRoutine(this, LoadNextFrame()); }

 private:
  void OnRewardReceived();
  Routine LoadNextFrame();
};

}  // namespace Kestrel::Ads
