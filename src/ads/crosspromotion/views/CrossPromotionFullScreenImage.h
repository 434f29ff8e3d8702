/*
 * Gives a still picture the interface of a video, with a play time that is counted here because
 * there is no player to ask.
 */
#pragma once

#include "ads/crosspromotion/TimeScale.h"
#include "ads/crosspromotion/views/ICrossPromotionFullScreenResourceUI.h"

namespace Kestrel::CrossPromotion {

// Shows a picture, as large as fits, for a fixed time.
class CrossPromotionFullScreenImage : public ICrossPromotionFullScreenResourceUI {
 public:
  // In seconds. The full-screen view runs for the longer of this and the ad's SkippableTime, so a
  // SkippableTime of 20 makes it 20.
  static constexpr float TotalPlayTime = 15;

  void BeforeShowAd() override { SetActive(_picture, false); }
  void ShowAd(const AdResource& resource) override;
  void CloseAd() override { SetActive(_picture, false); }
  bool HasSound() const override { return false; }
  bool IsAdPrepared() const override { return true; }
  float GetTotalPlayTime() const override { return TotalPlayTime; }
  float GetCurrentTime() const override { return _currentPlayTime; }
  Vec2 GetResourceSize() const override { return _picture->object()->Size(); }
  // The full-screen view calls this on each frame that is not paused, so the time reported with a
  // tap leaves out time spent without focus.
  void UpdatePlayTime() override { _currentPlayTime += TimeScale::DeltaTime; }

  void Awake() override { _picture = Require<Image>("AdPicture"); }

 private:
  Ref<Image> _picture;
  float _currentPlayTime = 0;
};

}  // namespace Kestrel::CrossPromotion
