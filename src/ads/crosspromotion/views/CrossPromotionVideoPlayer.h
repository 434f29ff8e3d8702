#pragma once

#include "ads/crosspromotion/AdInfo.h"
#include "engine/video/VideoPlayer.h"

namespace Kestrel::CrossPromotion {

// Wraps the engine's video player on its object: it prepares a file within a time limit, and counts the play time in
// tenths of a second. A new preparation replaces an unfinished one.
class CrossPromotionVideoPlayer : public Behaviour {
 public:
  void Prepare(const AdInfo& adInfo, const std::filesystem::path& file, float timeOutSeconds,
               PreparedCallback preparedCallback, AdErrorCallback timeOutCallback);
  void Play();
  void UpdatePlayTime();
  void Pause() { _player->Pause(); }
  void Skip();
  void Stop();
  void SetDirectAudioMute(bool mute) { _player->SetMuted(mute); }
  bool GetDirectAudioMute() const { return _player->IsMuted(); }

  bool IsPrepared() const { return _player->IsPrepared(); }
  bool IsPlaying() const { return CurrentTime < TotalPlayTime; }
  int Width() const { return _player->Width(); }
  int Height() const { return _player->Height(); }
  // The sprite that shows the picture from now on.
  std::shared_ptr<Sprite> CreateTargetTexture() { return _player->CreateTarget(); }

  void Awake() override;

  float TotalPlayTime = 0;
  float CurrentTime = 0;

 private:
  void OnPrepared();
  Routine TimeOut(AdType adType, float seconds, AdErrorCallback callback);

  Ref<VideoPlayer> _player;
  RoutineHandle _timeOut;
  PreparedCallback _preparedCallback;
};

}  // namespace Kestrel::CrossPromotion
