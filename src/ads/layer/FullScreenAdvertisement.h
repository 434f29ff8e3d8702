#pragma once

#include "ads/layer/IAdvertisement.h"

namespace Kestrel::Ads {

// What the interstitial and rewarded units of every network share: one request at a time, and up to three attempts at
// each load.
class FullScreenAdvertisement : public IAdvertisement {
 public:
  void Show(ResultCallback resultCallback, const AdEventData& adEventData) override;
  void LoadAd() override;
  void Close() override;
  bool IsRunning() const override { return _isRunning; }
  bool IsShowing() const override { return _isShowing; }
  DateTime GetWatchedTime() const override { return _watchedTime; }

 protected:
  virtual void RequestLoad() = 0;
  virtual void RequestShow() = 0;
  // What a request does when it finds no ad loaded. By default it waits for the load.
  virtual void OnNotReady() { LoadAd(); }

  void ShowAd();
  void OnLoaded();
  void OnLoadFailed();
  // Ends the request and hands over its callback.
  ResultCallback EndRequest();
  void Answer(bool success, bool canceled) { EndRequest()(success, canceled, AdType); }

 private:
  Routine RetryToLoad();
  void CancelLoading();

  int _retryAttempt = 0;
  bool _isRunning = false;
  bool _isLoading = false;
  bool _isShowing = false;
  DateTime _watchedTime = Clock::Now();
  ResultCallback _resultEvent;
};

}  // namespace Kestrel::Ads
