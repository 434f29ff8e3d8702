#pragma once

#include <memory>
#include <string>

#include "ads/AdsEventType.h"
#include "ads/layer/AdType.h"
#include "analytics/AppEventTypes.h"
#include "frame/SingletonBehaviour.h"

namespace Kestrel::Ads {
class ICombinedAdvertisementsService;
}

namespace Fizzgrove {

class IGameEventManager;
class IInterstitialAdConditionManager;
class INoAdsManager;

// The game's one entry to ads. It tries cross-promotion first and mediation second, applies the remove-ads entitlement
// and the interstitial rules, and clears the stage (music, banner, game time) around a full-screen ad. Every request is
// answered exactly once.
class AdNetworkManager : public SingletonBehaviour<AdNetworkManager> {
 public:
  using AdType = Kestrel::Ads::AdType;

  // Answers true when the ad was watched to its reward. With no ad ready it shows a notice and answers false at once.
  void ShowRewardAd(AdsEventType adsEventType, AdAccessedBy adAccessedBy, Action<bool> closeHandler);
  // Answers false at once when none may show, and otherwise when the ad has ended.
  void ShowInterstitialAd(AdsEventType adsEventType, AdAccessedBy adAccessedBy, Action<bool> callback);
  // Ignores any format that is not full-screen. A request made during another is answered false at once.
  void ShowFullScreenAd(AdType adType, AdsEventType adsEventType, Action<bool> callback);

  void ShowBanner();
  void HideBanner();
  bool IsBannerShowing() const;
  // Screen pixels; 0 when none shows.
  float GetBannerHeight() const;

  bool IsFullScreenAdShowing() const;
  static bool IsFullScreenAd(AdType adType) { return Kestrel::Ads::IsFullScreen(adType); }
  static std::string GetUnitId(AdType adType);

  void Awake() override;

 private:
  // The full-screen show under way, and what to put back after it.
  struct AdShowInfo {
    AdsEventType adsEventType = AdsEventType::None;
    bool NeedToShowBanner = false;
    float Volume = 1;
    float timeScale = 1;
    Action<bool> ResultCallback;
  };

  void InitializeService();
  void BeforeShowFullScreenAd();
  void AfterShowFullScreenAd(const AdShowInfo& show);
  void WatchedCallback(bool success, bool canceled, AdType adType);

  Inject<IGameEventManager> _gameEventManager;
  Inject<IInterstitialAdConditionManager> _interstitialAdConditionManager;
  Inject<INoAdsManager> _noAdsManager;
  std::shared_ptr<Kestrel::Ads::ICombinedAdvertisementsService> _advertisementsService;
  std::optional<AdShowInfo> _adShowInfo;
};

}  // namespace Fizzgrove
