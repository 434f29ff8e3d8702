#include "engine/video/VideoPlayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/draw/Sprite.h"
#include "engine/system/Audio.h"
#include "engine/video/VideoDecoder.h"

namespace engine {
namespace {

// The opened file is collected after a fixed number of frames, so that a run is repeatable. That is long enough for
// loading FFmpeg as well; if not, the frame waits.
constexpr int kFramesToOpen = 15;
// How far the sound is decoded ahead, so that a slow frame leaves no gap.
constexpr double kSoundLeadSeconds = 0.25;

}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare(std::filesystem::path file) {
  Stop();
  source_ = std::move(file);
  framesOpening_ = 0;
  opening_ = std::async(std::launch::async, [file = source_] { return std::make_unique<VideoDecoder>(file); });
}

void VideoPlayer::Stop() {
  opening_ = {};
  decoder_.reset();
  sound_.reset();
  target_.reset();
  source_.clear();
  clock_ = 0;
  playing_ = false;
}

void VideoPlayer::FinishPreparing() {
  try {
    decoder_ = opening_.get();
  } catch (const std::runtime_error& error) {
    Log::Error(error);
    return;
  }
  sound_ = std::make_unique<AudioStream>();
  sound_->SetMuted(muted_);
  onPrepared();
}

int VideoPlayer::Width() const { return decoder_ ? decoder_->Width() : 0; }
int VideoPlayer::Height() const { return decoder_ ? decoder_->Height() : 0; }
double VideoPlayer::LengthSeconds() const { return decoder_ ? decoder_->LengthSeconds() : 0; }

std::shared_ptr<Sprite> VideoPlayer::CreateTarget() {
  if (decoder_) target_ = Sprite::FromPixels(Width(), Height(), decoder_->Picture());
  return target_;
}

void VideoPlayer::SetPlaying(bool playing) {
  playing_ = playing;
  if (sound_) sound_->SetPaused(!playing);
}

void VideoPlayer::SetMuted(bool muted) {
  muted_ = muted;
  if (sound_) sound_->SetMuted(muted);
}

void VideoPlayer::Seek(double seconds) {
  if (!decoder_) return;
  clock_ = std::clamp(seconds, 0.0, LengthSeconds());
  sound_->Clear();
  decoder_->Seek(clock_);
  ShowPicture();
}

void VideoPlayer::ShowPicture() {
  if (decoder_->AdvancePicture(clock_) && target_) target_->SetPixels(decoder_->Picture());
}

void VideoPlayer::Update() {
  if (opening_.valid() && ++framesOpening_ >= kFramesToOpen) FinishPreparing();
  if (!playing_) return;
  clock_ = std::min(clock_ + Time::UnscaledDelta(), LengthSeconds());
  ShowPicture();
  sound_->Queue(decoder_->ReadSound(clock_ + kSoundLeadSeconds));
  playing_ = clock_ < LengthSeconds();
}

}  // namespace engine
