/*
 * Connects the ad units to the mediation service's events, which Listen filters by unit id. Views
 * answer as soon as they are put on screen and then stay until Close, whereas full-screen units
 * answer when the ad is hidden, fails to display or grants its reward, and then load the next one.
 */
#include "ads/layer/mediation/MediationAds.h"

#include "frame/IGameEventManager.h"

namespace Kestrel::Ads {

using platform::AdMediation;

void MediationViewAds::Initialize(Ads::AdType adType, const std::string& adUnit) {
  IAdvertisement::Initialize(adType, adUnit);
  Listen(Events().loaded, {this, &MediationViewAds::OnViewLoaded});
  Listen(Events().loadFailed, {this, &MediationViewAds::OnLoadFailed});
  // Listeners are in place before the load starts, so its outcome cannot be missed.
  LoadAd();
}

void MediationViewAds::Show(ResultCallback resultCallback, const AdEventData&) {
  // A repeated Show is dropped without an answer; CombinedAdvertisement closes a view before it
  // asks again.
  if (std::exchange(_isRunning, true)) return;
  _resultEvent = std::move(resultCallback);
  if (IsAdReady()) {
    ShowView();
  } else {
    LoadAd();
  }
}

void MediationViewAds::OnViewLoaded() {
  OnLoaded();
  if (_isRunning) {
    ShowView();
  } else {
    // The load ended before any Show or after Close, so the view must not appear.
    AdMediation().Hide(AdUnitId);
  }
}

void MediationViewAds::ShowView() {
  // A refreshed view reports loaded again; this keeps it from being shown and answered twice.
  if (_isOnScreen) return;
  _isOnScreen = _isShowing = true;
  BeforeShown();
  PutOnScreen();
  std::exchange(_resultEvent, {})(true, true, AdType);
  AfterShown();
}

// A waiting callback is not answered here; CombinedAdvertisement::Close answers its own caller.
void MediationViewAds::Close() {
  _isRunning = _isShowing = _isOnScreen = false;
  AdMediation().Hide(AdUnitId);
}

// A view whose refresh fails stays on the screen, so its request must go on for Close to find it.
void MediationViewAds::CancelLoading() {
  _isLoading = false;
  _isRunning = _isShowing = _isOnScreen;
  std::exchange(_resultEvent, {})(false, false, AdType);
}

void MediationBannerAds::RequestLoad() {
  MediationViewAds::RequestLoad();
  AdMediation().SetBackgroundColor(AdUnitId, Color::White());
}

void MediationBannerAds::AfterShown() { _gameEventManager.Fire(GameEvent::ShowBannerEvent()); }

void MediationBannerAds::Close() {
  MediationViewAds::Close();
  _gameEventManager.Fire(GameEvent::HideBannerEvent());
}

void MediationMRECAds::Show(ResultCallback resultCallback, const AdEventData& adEventData) {
  // Checked first so that a refused call leaves the stored position alone.
  if (IsRunning()) return;
  // The pointer form of any_cast gives null for empty or other data, so the last position stays.
  if (const auto* position = std::any_cast<AdMRECData>(&adEventData)) _adMRecData = *position;
  _isShowing = true;
  MediationViewAds::Show(std::move(resultCallback), adEventData);
}

void MediationMRECAds::BeforeShown() {
  if (_adMRecData) AdMediation().SetPosition(AdUnitId, {_adMRecData->X, _adMRecData->Y});
}

void MediationFullScreenAds::Initialize(Ads::AdType adType, const std::string& adUnit) {
  IAdvertisement::Initialize(adType, adUnit);
  Listen(Events().hidden, {this, &MediationFullScreenAds::OnHidden});
  Listen(Events().displayFailed, {this, [this] { EndShow(false, false); }});
  Listen(Events().loaded, {this, &MediationFullScreenAds::OnLoaded});
  Listen(Events().loadFailed, {this, &MediationFullScreenAds::OnLoadFailed});
  LoadAd();
}

// A request that is not showing was made after this ad's reward, and waits for the next ad.
void MediationFullScreenAds::EndShow(bool success, bool canceled) {
  // Answer ends the request before calling back, so a Show made there is a new request, and the
  // reload does nothing if that Show already began a load.
  if (IsShowing()) Answer(success, canceled);
  Reload();
}

void MediationRewardedAds::Initialize(Ads::AdType adType, const std::string& adUnit) {
  MediationFullScreenAds::Initialize(adType, adUnit);
  Listen(Events().rewardReceived, {this, &MediationRewardedAds::OnRewardReceived});
}

void MediationRewardedAds::OnRewardReceived() {
  // Ending the request here leaves the later hidden event nothing to answer, only the reload.
  // Without a reward, hiding answers (false, true).
  if (IsShowing()) Answer(true, false);
}

Routine MediationRewardedAds::LoadNextFrame() {
  co_await NextFrame();
  // A new request may have put an ad on screen during the frame.
  if (!IsShowing()) LoadAd();
}

}  // namespace Kestrel::Ads
