/*
 * Adapts a video player and an image to the calls that a full-screen view makes on its resource.
 * Playback, skipping and the prepared state go straight to the player, while the picture reaches
 * the screen through a sprite that the player draws into. Both references must be set before these
 * calls, because none of the inline methods tests them.
 */
#pragma once

#include "ads/crosspromotion/views/CrossPromotionVideoPlayer.h"
#include "ads/crosspromotion/views/ICrossPromotionFullScreenResourceUI.h"

namespace Kestrel::CrossPromotion {

// Plays a video, centred and as large as fits the screen, and fits it again when the screen turns.
class CrossPromotionFullScreenVideo : public ICrossPromotionFullScreenResourceUI {
 public:
  void Initialize(const CrossPromotionConfig& config) override;
  void PreloadAd(const AdInfo& adInfo, const AdResource& preloadData, PreparedCallback prepared,
                 AdErrorCallback timeOut) override;
  void BeforeShowAd() override { SetActive(_picture, false); }
  void ShowAd(const AdResource& resource) override;
  void CloseAd() override;
  void SkipAd() override { _player->Skip(); }
  bool HasSound() const override { return true; }
  bool IsAdPrepared() const override { return _player->IsPrepared(); }
  float GetTotalPlayTime() const override { return _player->TotalPlayTime; }
  // The value stored in the player, not its live clock, so it moves on when UpdatePlayTime is
  // called.
  float GetCurrentTime() const override { return _player->CurrentTime; }
  Vec2 GetResourceSize() const override { return _picture->object()->Size(); }
  void UpdatePlayTime() override { _player->UpdatePlayTime(); }
  void OnAdFocused(bool hasFocus) override { hasFocus ? _player->Play() : _player->Pause(); }

  void Awake() override;

 private:
  void OnScreenOrientationChanged();
  // The player shows its picture in the newest target, so the image has to take the sprite in the
  // same step.
  void ChangeRenderTexture() { _picture->SetSprite(_player->CreateTargetTexture()); }
  void FitRawImageSize();

  Ref<CrossPromotionVideoPlayer> _player;
  Ref<Image> _picture;
  float _loadingTimeOutSeconds = 0;
};

}  // namespace Kestrel::CrossPromotion
