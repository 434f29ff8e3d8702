#pragma once

#include "ads/crosspromotion/views/CrossPromotionAdView.h"

namespace Kestrel::CrossPromotion {

class CrossPromotionGaugeUI;
class CrossPromotionSoundButton;
class ICrossPromotionController;
class ICrossPromotionFullScreenResourceUI;
struct CrossPromotionConfig;

// Shows a full-screen picture or video with its clock and buttons. The ad counts as watched after 30 seconds, at its
// end or when it is skipped, whichever comes first; it can be closed only after its end or a skip. The clock stands
// still without focus.
class CrossPromotionFullScreenUI : public CrossPromotionAdView {
 public:
  void Initialize(ICrossPromotionController& controller, CrossPromotionAnalytics& analytics,
                  const CrossPromotionConfig& config);
  void PreloadAd(const AdInfo& adInfo, const AdResource& preloadData, PreparedCallback prepared,
                 AdErrorCallback timeOut);
  void ShowAd(AdInfoPtr adInfo, const AdResource& resource, Action<> success, Action<> fallback) override;
  void CloseAd() override;

  void Awake() override;
  void OnApplicationFocus(bool) override { FollowFocus(); }
  void OnApplicationPause(bool) override { FollowFocus(); }

 protected:
  virtual AdType _adType() const = 0;

 private:
  Ref<ICrossPromotionFullScreenResourceUI> GetFullScreenResourceUI(const AdInfo& adInfo) const;
  void ResetControls();
  void FollowFocus();
  Routine WaitingForVideoEnd();
  void ShowSkipCountdown(float currentTime);
  void OnVideoEnd();
  // Sends the log and tells the controller, the first time only.
  void CountAsWatched(void (CrossPromotionAnalytics::*log)(int));
  void OnScreenClicked();
  void OnSkipButtonClicked();
  void OnCloseButtonClicked();

  Ref<ICrossPromotionFullScreenResourceUI> _imageView, _videoView, _resourceUI;
  Ref<CrossPromotionGaugeUI> _bottomGauge, _skipGauge;
  Ref<CrossPromotionSoundButton> _soundButton;
  Ref<SceneObject> _closeButton, _skipButton;
  ICrossPromotionController* _controller = nullptr;
  Action<> _successCallback;
  RoutineHandle _playClock;
  bool _finishReported = false;
  bool _paused = false;
};

class CrossPromotionInterstitialUI : public CrossPromotionFullScreenUI {
  AdType _adType() const override { return AdType::Interstitial; }
};

class CrossPromotionRewardUI : public CrossPromotionFullScreenUI {
  AdType _adType() const override { return AdType::Reward; }
};

}  // namespace Kestrel::CrossPromotion
