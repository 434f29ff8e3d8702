/*
 * Plays a video ad on the "Player" child. PreloadAd has the player prepare the file within the
 * time limit that Initialize stored, so Initialize comes first; ShowAd then sizes the picture and
 * starts playback, and CloseAd stops it. When the screen turns during playback, the texture and
 * the size are set again.
 */
#include "ads/crosspromotion/views/CrossPromotionFullScreenVideo.h"

#include "ads/crosspromotion/CrossPromotionConfig.h"
#include "ads/crosspromotion/views/ScreenOrientationDetector.h"

namespace Kestrel::CrossPromotion {

void CrossPromotionFullScreenVideo::Awake() {
  _player = Require<CrossPromotionVideoPlayer>("Player");
  _picture = Require<Image>("AdVideo");
  Require<ScreenOrientationDetector>("Player")->OnScreenChanged.Add(
      {this, &CrossPromotionFullScreenVideo::OnScreenOrientationChanged});
}

void CrossPromotionFullScreenVideo::Initialize(const CrossPromotionConfig& config) {
  _loadingTimeOutSeconds = static_cast<float>(config.VideoLoadingTimeOut);
}

void CrossPromotionFullScreenVideo::PreloadAd(const AdInfo& adInfo, const AdResource& preloadData,
                                              PreparedCallback prepared, AdErrorCallback timeOut) {
  // It is a picture when the service has used one id for two ads.
  const auto* file = std::get_if<std::filesystem::path>(&preloadData);
  // The timeOut callback takes this error as well, so it does not stand for a slow load alone.
  if (!file) return timeOut({adInfo.PlacementType, AdErrorType::NoAdResource, "Can't find a resource."});
  _player->Prepare(adInfo, *file, _loadingTimeOutSeconds, std::move(prepared), std::move(timeOut));
}

void CrossPromotionFullScreenVideo::ShowAd(const AdResource&) {
  ChangeRenderTexture();
  // The size comes from the player's width and height, so the video must be prepared by now; the
  // full-screen view checks IsAdPrepared before it calls ShowAd.
  FitRawImageSize();
  _player->Play();
  SetActive(_picture, true);
}

void CrossPromotionFullScreenVideo::CloseAd() {
  _player->Stop();
  _picture->SetSprite(nullptr);
  SetActive(_picture, false);
}

void CrossPromotionFullScreenVideo::OnScreenOrientationChanged() {
  // A video that is not on screen needs no refit, since ShowAd takes both steps itself.
  if (!_player->IsPlaying() || !_picture->object()->ActiveInHierarchy()) return;
  ChangeRenderTexture();
  FitRawImageSize();
}

void CrossPromotionFullScreenVideo::FitRawImageSize() {
  const Vec2 video(_player->Width(), _player->Height());
  // Pixels over the scale factor are canvas units: a screen of 1080 by 1920 at factor 2 gives 540
  // by 960. A video of 1280 by 720 has ratios of about 0.42 and 1.33 there, and the smaller one
  // shows it at about 540 by 304.
  const Vec2 room = Screen::Size() / object()->GetInParent<Canvas>()->ScaleFactor() / video;
  _picture->object()->SetSize(video * std::min(room.x, room.y));
}

}  // namespace Kestrel::CrossPromotion
