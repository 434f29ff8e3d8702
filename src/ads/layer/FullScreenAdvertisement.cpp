/*
 * Runs one full-screen request at a time, from Show through loading and display to a single
 * answer. A request that finds no ad stays running, and OnLoaded then shows the ad for it.
 * Subclasses perform the load and the display and end the request through Answer.
 */
#include "ads/layer/FullScreenAdvertisement.h"

#include <stdexcept>

namespace Kestrel::Ads {
namespace {

constexpr int kMaxLoadAttempts = 3;
constexpr float kRetrySeconds = 2;

}  // namespace

void FullScreenAdvertisement::Show(ResultCallback resultCallback, const AdEventData&) {
  if (_isRunning) return resultCallback(false, false, AdType);
  _resultEvent = std::move(resultCallback);
  _isRunning = true;
  if (IsAdReady()) {
    ShowAd();
  } else {
    OnNotReady();
  }
}

void FullScreenAdvertisement::ShowAd() {
  // A load may finish with no request waiting or while an ad is showing; neither may start a
  // display.
  if (!_isRunning || _isShowing) return;
  _isShowing = true;
  _watchedTime = Clock::Now();
  RequestShow();
}

ResultCallback FullScreenAdvertisement::EndRequest() {
  _isRunning = _isShowing = false;
  // State is cleared before the callback runs, so the caller can call Show from inside it.
  return std::exchange(_resultEvent, {});
}

void FullScreenAdvertisement::Close() { throw std::logic_error("Trying to close a wrong method."); }

void FullScreenAdvertisement::LoadAd() {
  if (_isLoading) return;
  _isLoading = true;
  ++_retryAttempt;
  RequestLoad();
}

void FullScreenAdvertisement::OnLoaded() {
  _isLoading = false;
  _retryAttempt = 0;
  ShowAd();
}

void FullScreenAdvertisement::OnLoadFailed() {
  // LoadAd counts attempt 1 and the retries 2 and 3, so the third failure gives up.
  if (_retryAttempt >= kMaxLoadAttempts) {
    CancelLoading();
  } else {
    StartRoutine(this, RetryToLoad());
  }
}

// Game time stands still while a request waits for its ad.
Routine FullScreenAdvertisement::RetryToLoad() {
  // Staying set during the wait keeps LoadAd from starting a second load.
  _isLoading = true;
  ++_retryAttempt;
  co_await WaitRealSeconds(kRetrySeconds);
  RequestLoad();
}

void FullScreenAdvertisement::CancelLoading() {
  _isLoading = false;
  _retryAttempt = 0;
  // An ad on screen keeps its request when the load of another one fails.
  if (!_isShowing) Answer(false, false);
}

}  // namespace Kestrel::Ads
