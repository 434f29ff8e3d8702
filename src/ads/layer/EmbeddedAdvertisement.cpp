/*
 * Loads an embedded ad and retries failures with a growing delay. Subclasses start the load in
 * RequestLoad and report back through OnLoaded or OnLoadFailed.
 */
#include "ads/layer/EmbeddedAdvertisement.h"

namespace Kestrel::Ads {
namespace {

constexpr int kMaxRetries = 3;
constexpr float kRetryStepSeconds = 2;

}  // namespace

void EmbeddedAdvertisement::LoadAd() {
  if (!std::exchange(_isLoading, true)) RequestLoad();
}

void EmbeddedAdvertisement::OnLoaded() {
  _retryAttempt = 0;
  _isLoaded = true;
}

void EmbeddedAdvertisement::OnLoadFailed() {
  if (_retryAttempt == kMaxRetries) {
    _retryAttempt = 0;
    // _isLoading is still set here; a later LoadAd works only if the override clears it.
    CancelLoading();
    return;
  }
  // Without this, the LoadAd in RetryToLoad would return at once.
  _isLoading = false;
  StartRoutine(this, RetryToLoad(kRetryStepSeconds * static_cast<float>(++_retryAttempt)));
}

Routine EmbeddedAdvertisement::RetryToLoad(float delaySeconds) {
  co_await WaitRealSeconds(delaySeconds);
  LoadAd();
}

}  // namespace Kestrel::Ads
