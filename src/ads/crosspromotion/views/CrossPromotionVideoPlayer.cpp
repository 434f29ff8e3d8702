/*
 * Prepares a video file and lets the engine's prepared event race a time-out routine. OnPrepared
 * stops the routine, while the routine, when it runs out, stops the player and drops the stored
 * callback. The play times are stored copies, refreshed by Play, UpdatePlayTime, Skip and Stop.
 */
#include "ads/crosspromotion/views/CrossPromotionVideoPlayer.h"

#include "ads/crosspromotion/TimeScale.h"

namespace Kestrel::CrossPromotion {
namespace {

// 29.97 seconds become 299.7, then 300, then 30.0, so a clock just short of a 30-second length
// already counts as the end.
float ToTenths(double seconds) { return static_cast<float>(std::nearbyint(seconds * 10) / 10); }

}  // namespace

void CrossPromotionVideoPlayer::Awake() {
  _player = object()->GetOrAdd<VideoPlayer>();
  _player->onPrepared.Add({this, &CrossPromotionVideoPlayer::OnPrepared});
}

void CrossPromotionVideoPlayer::Prepare(const AdInfo& adInfo, const std::filesystem::path& file, float timeOutSeconds,
                                        PreparedCallback preparedCallback, AdErrorCallback timeOutCallback) {
  _preparedCallback = std::move(preparedCallback);
  _player->Prepare(file);
  // The old routine must end before its handle is replaced, or its limit would stop the new video.
  _timeOut.Stop();
  _timeOut = StartRoutine(TimeOut(adInfo.PlacementType, timeOutSeconds, std::move(timeOutCallback)));
}

void CrossPromotionVideoPlayer::OnPrepared() {
  _timeOut.Stop();
  // The member is emptied before the callback runs, so a callback that calls Prepare again keeps
  // the one it has just stored.
  std::exchange(_preparedCallback, {})(_player->Source());
}

Routine CrossPromotionVideoPlayer::TimeOut(AdType adType, float seconds, AdErrorCallback callback) {
  for (float elapsed = 0; elapsed < seconds; elapsed += TimeScale::DeltaTime) co_await NextFrame();
  _player->Stop();
  _preparedCallback = {};
  callback({adType, AdErrorType::TimeOutVideoPrepare, "Time out to prepare video."});
}

void CrossPromotionVideoPlayer::Play() {
  _player->Play();
  TotalPlayTime = ToTenths(_player->LengthSeconds());
  CurrentTime = 0;
}

void CrossPromotionVideoPlayer::UpdatePlayTime() { CurrentTime = ToTenths(_player->ClockSeconds()); }

void CrossPromotionVideoPlayer::Skip() {
  _player->Pause();
  _player->Seek(_player->LengthSeconds());
  // Makes IsPlaying false at once, without waiting for the clock to be read.
  CurrentTime = TotalPlayTime;
}

void CrossPromotionVideoPlayer::Stop() {
  CurrentTime = TotalPlayTime;
  _player->Stop();
}

}  // namespace Kestrel::CrossPromotion
