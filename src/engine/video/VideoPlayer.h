#pragma once

#include <filesystem>
#include <future>
#include <memory>

#include "engine/scene/Behaviour.h"

namespace engine {

class AudioStream;
class Sprite;
class VideoDecoder;

// Plays one local MP4 file into a sprite, with its sound, on unscaled time. It works only while its object is active.
class VideoPlayer : public Behaviour {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  // Raised a few frames after Prepare. A file that cannot be played is logged, and never raises it.
  Event<> onPrepared;

  // Drops the present video and opens this one, off the frame.
  void Prepare(std::filesystem::path file);
  // Drops the video.
  void Stop();
  bool IsPrepared() const { return decoder_ != nullptr; }
  const std::filesystem::path& Source() const { return source_; }

  // These are zero until it is prepared.
  int Width() const;
  int Height() const;
  double LengthSeconds() const;
  double ClockSeconds() const { return clock_; }

  // Makes the sprite, of the video's size, that shows the picture from now on. Null until it is prepared.
  std::shared_ptr<Sprite> CreateTarget();

  void Play() { SetPlaying(IsPrepared()); }
  void Pause() { SetPlaying(false); }
  bool IsPlaying() const { return playing_; }
  void Seek(double seconds);
  void SetMuted(bool muted);
  bool IsMuted() const { return muted_; }

  void Update() override;

 private:
  void FinishPreparing();
  void SetPlaying(bool playing);
  void ShowPicture();

  std::filesystem::path source_;
  std::future<std::unique_ptr<VideoDecoder>> opening_;
  int framesOpening_ = 0;
  std::unique_ptr<VideoDecoder> decoder_;
  std::unique_ptr<AudioStream> sound_;
  std::shared_ptr<Sprite> target_;
  double clock_ = 0;
  bool playing_ = false;
  bool muted_ = false;
};

}  // namespace engine
