#pragma once

#include "ads/layer/IAdvertisement.h"

namespace Kestrel::Ads {

// What banners and rectangles share: they load once and stay loaded, and a failed load is retried after 2, 4 and 6
// seconds.
class EmbeddedAdvertisement : public IAdvertisement {
 public:
  bool IsAdReady() const override { return _isLoaded; }
  bool IsShowing() const override { return _isShowing; }
  void LoadAd() override;

 protected:
  virtual void RequestLoad() = 0;
  // Called at the fourth failure in a row.
  virtual void CancelLoading() {}

  void OnLoaded();
  void OnLoadFailed();

  bool _isLoading = false;  // Stays set after a success, so that nothing loads again.
  bool _isShowing = false;

 private:
  Routine RetryToLoad(float delaySeconds);

  int _retryAttempt = 0;
  bool _isLoaded = false;
};

}  // namespace Kestrel::Ads
