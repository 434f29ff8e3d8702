/*
 * Runs a full-screen ad from ShowAd to CloseAd. ShowAd picks the picture or the video view, resets
 * the controls and starts the routine WaitingForVideoEnd, which moves the gauges frame by frame
 * and at last offers the close button. The routine and the skip button both report through
 * CountAsWatched, which lets one report through for each showing. Awake must run before
 * Initialize, which already uses the video view.
 */
#include "ads/crosspromotion/views/CrossPromotionFullScreenUI.h"

#include "ads/crosspromotion/CrossPromotionLog.h"
#include "ads/crosspromotion/controllers/ICrossPromotionController.h"
#include "ads/crosspromotion/protocol/CrossPromotionAnalytics.h"
#include "ads/crosspromotion/views/CrossPromotionControls.h"
#include "ads/crosspromotion/views/CrossPromotionFullScreenImage.h"
#include "ads/crosspromotion/views/CrossPromotionFullScreenVideo.h"

namespace Kestrel::CrossPromotion {
namespace {

constexpr float kWatchedAfterSeconds = 30;

}  // namespace

void CrossPromotionFullScreenUI::Awake() {
  CrossPromotionAdView::Awake();
  _imageView = Get<CrossPromotionFullScreenImage>();
  _videoView = Get<CrossPromotionFullScreenVideo>();
  _bottomGauge = Require<CrossPromotionGaugeUI>("PlayGauge");
  _skipGauge = Require<CrossPromotionGaugeUI>("SkipGauge");
  _soundButton = Require<CrossPromotionSoundButton>("AdSound");
  // The button needs its player before the first ShowAd, because ResetControls calls SetMute for
  // pictures too.
  _soundButton->player = Require<CrossPromotionVideoPlayer>("Player");
  _closeButton = Require("CloseAd");
  _skipButton = Require("SkipAd");
  OnClick("AdPicture", {this, &CrossPromotionFullScreenUI::OnScreenClicked});
  OnClick("AdVideo", {this, &CrossPromotionFullScreenUI::OnScreenClicked});
  OnClick("SkipAd", {this, &CrossPromotionFullScreenUI::OnSkipButtonClicked});
  OnClick("CloseAd", {this, &CrossPromotionFullScreenUI::OnCloseButtonClicked});
  OnClick("AdSound", {_soundButton, &CrossPromotionSoundButton::ToggleSound});
}

void CrossPromotionFullScreenUI::Initialize(ICrossPromotionController& controller, CrossPromotionAnalytics& analytics,
                                            const CrossPromotionConfig& config) {
  _controller = &controller;
  _analytics = &analytics;
  _videoView->Initialize(config);
}

Ref<ICrossPromotionFullScreenResourceUI> CrossPromotionFullScreenUI::GetFullScreenResourceUI(
    const AdInfo& adInfo) const {
  if (adInfo.ResourceType == AdResourceType::None) return {};
  return adInfo.ResourceType == AdResourceType::Video ? _videoView : _imageView;
}

void CrossPromotionFullScreenUI::PreloadAd(const AdInfo& adInfo, const AdResource& preloadData,
                                           PreparedCallback prepared, AdErrorCallback timeOut) {
  (adInfo.ResourceType == AdResourceType::Video ? _videoView : _imageView)
      ->PreloadAd(adInfo, preloadData, prepared, timeOut);
}

void CrossPromotionFullScreenUI::ShowAd(AdInfoPtr adInfo, const AdResource& resource, Action<> success,
                                        Action<> fallback) {
  _adInfo = std::move(adInfo);
  // Both views are made ready, since the ad before this one may have used the other.
  _imageView->BeforeShowAd();
  _videoView->BeforeShowAd();
  _resourceUI = GetFullScreenResourceUI(*_adInfo);
  // On this way out _root is untouched, no clock starts and the success callback is not kept.
  if (!_resourceUI || !_resourceUI->IsAdPrepared()) return fallback();

  _successCallback = std::move(success);
  _finishReported = _paused = false;
  ResetControls();
  _root->SetActive(true);
  CrossPromotionLog::Info("[KCrossPromotionUI.ShowAd] {}, {}, {}, {}", _adInfo->Id, EnumName(_adInfo->PlacementType),
                          _adInfo->ResourceUrl, _adInfo->LadingDestination);
  _resourceUI->ShowAd(resource);
  _playClock = StartRoutine(WaitingForVideoEnd());
  // FollowFocus acts only once _playClock is set, so it comes last. An ad opened while the
  // application is away is then paused at once, not at the next focus event.
  FollowFocus();
}

void CrossPromotionFullScreenUI::ResetControls() {
  _bottomGauge->UpdateGauge(0);
  _bottomGauge->EnableUI(true);
  _skipGauge->UpdateGauge(0);
  // With a SkippableTime of 0 neither the skip gauge nor the skip button appears, and the ad has
  // to run to its end.
  _skipGauge->EnableUI(_adInfo->SkippableTime > 0);
  _soundButton->EnableUI(_resourceUI->HasSound());
  _soundButton->SetMute(_adInfo->StartAsMute);
  _skipButton->SetActive(false);
  _closeButton->SetActive(false);
}

void CrossPromotionFullScreenUI::FollowFocus() {
  const bool away = !Application::IsFocused() || Application::IsPaused();
  // Focus and pause events can both tell of one change; the exchange stores the new state and
  // passes on only a real difference.
  if (_playClock && std::exchange(_paused, away) != away) _resourceUI->OnAdFocused(!away);
}

Routine CrossPromotionFullScreenUI::WaitingForVideoEnd() {
  // The ad never ends before it could be skipped: a video of 10 seconds with a SkippableTime of 15
  // keeps the view for 15.
  const float totalTime = std::max(static_cast<float>(_adInfo->SkippableTime), _resourceUI->GetTotalPlayTime());
  for (float currentTime = 0; currentTime < totalTime;) {
    co_await NextFrame();
    // The wait for the next frame comes before this check, so a paused ad still yields on each
    // frame instead of spinning.
    if (_paused) continue;
    currentTime += TimeScale::DeltaTime;
    _resourceUI->UpdatePlayTime();
    _bottomGauge->UpdateGauge(currentTime / totalTime);
    if (_adInfo->SkippableTime > 0) ShowSkipCountdown(currentTime);
    // Each later frame calls this again, and only the first call counts. A video of 40 seconds is
    // reported just after 30, a picture of 15 seconds by the call after the loop.
    if (currentTime > kWatchedAfterSeconds) CountAsWatched(&CrossPromotionAnalytics::LogAdFinish);
  }
  OnVideoEnd();
  CountAsWatched(&CrossPromotionAnalytics::LogAdFinish);
}

void CrossPromotionFullScreenUI::ShowSkipCountdown(float currentTime) {
  // With a SkippableTime of 5 the share is 0.4 after 2 seconds; from 5 seconds on the gauge gives
  // way to the button.
  const float share = currentTime / static_cast<float>(_adInfo->SkippableTime);
  _skipGauge->UpdateGauge(share);
  _skipGauge->EnableUI(share < 1);
  _skipButton->SetActive(share >= 1);
}

void CrossPromotionFullScreenUI::OnVideoEnd() {
  _closeButton->SetActive(true);
  _skipButton->SetActive(false);
  _soundButton->EnableUI(false);
  _bottomGauge->EnableUI(false);
}

void CrossPromotionFullScreenUI::CountAsWatched(void (CrossPromotionAnalytics::*log)(int)) {
  // The ad is tested first, so a call after CloseAd leaves the flag alone.
  if (!_adInfo || std::exchange(_finishReported, true)) return;
  std::invoke(log, _analytics, _adInfo->Id);
  // The member is emptied before the callback runs, so a callback that shows the next ad can store
  // a new one without losing it afterwards.
  std::exchange(_successCallback, {})();
}

void CrossPromotionFullScreenUI::OnScreenClicked() {
  const Vec2 size = _resourceUI->GetResourceSize();
  // The resource is taken as centred: 400 by 200 on a canvas of 400 by 800 reaches from (0, 300)
  // to (400, 500).
  const Vec2 corner = (CanvasSize() - size) / 2.0f;
  FollowClick(Rect::Between(corner, corner + size), _resourceUI->GetCurrentTime());
}

void CrossPromotionFullScreenUI::OnSkipButtonClicked() {
  // The clock stops first, or its next frame would bring back the skip button that OnVideoEnd
  // hides.
  _playClock.Stop();
  _resourceUI->SkipAd();
  OnVideoEnd();
  CountAsWatched(&CrossPromotionAnalytics::LogAdSkip);
}

// Only asks the controller to close, naming the ad type that the subclass supplies; the view
// changes when CloseAd is called.
void CrossPromotionFullScreenUI::OnCloseButtonClicked() { _controller->Close(_adType()); }

void CrossPromotionFullScreenUI::CloseAd() {
  if (_adInfo)
    CrossPromotionLog::Info("[KCrossPromotionUI.CloseAd] Id: {}, Type: {}", _adInfo->Id,
                            EnumName(_adInfo->PlacementType));
  if (_resourceUI) _resourceUI->CloseAd();
  _playClock.Stop();
  _root->SetActive(false);
  // From here on IsShowing is false, and a late tap or report finds no ad and does nothing. The
  // log line above needs the ad, so it is cleared last.
  _adInfo = nullptr;
}

}  // namespace Kestrel::CrossPromotion
