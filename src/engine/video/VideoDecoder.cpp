/*
 * Pulls frames from two independent tracks over the same file and converts them: pictures through
 * the scaler into pixels_, sound through the resampler into a new vector for each call. The
 * constructor fixes the picture size from the first frame and fills pixels_, so Picture is usable
 * at once. A missing sound track is no error; sound_ is then null and ReadSound gives nothing.
 */
#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/video/MediaTrack.h"

namespace engine {
namespace {

constexpr int kSampleRateHz = 44100;
constexpr int kChannels = 2;
constexpr int kBytesPerPixel = 4;
// The scaler's vector code writes whole blocks, so it may run a little past the last row.
constexpr int kScalerSlackBytes = 256;

}  // namespace

VideoDecoder::VideoDecoder(const std::filesystem::path& file)
    : video_(MediaTrack::Open(file, AVMEDIA_TYPE_VIDEO, AV_CODEC_ID_H264)),
      sound_(MediaTrack::Open(file, AVMEDIA_TYPE_AUDIO, AV_CODEC_ID_AAC)) {
  // With an infinite limit the first frame is due whatever its timestamp.
  if (!video_ || !video_->HasFrameDue(std::numeric_limits<double>::infinity())) {
    throw std::runtime_error("Not an H.264 video in an MP4 file: " + file.string());
  }
  const AVFrame& first = video_->TakeFrame();
  width_ = first.width;
  height_ = first.height;
  // A 1920 by 1080 picture takes 8294400 bytes and the slack after them, which Picture cuts off
  // again.
  pixels_.resize(width_ * height_ * kBytesPerPixel + kScalerSlackBytes);
  if (!ConvertPicture(first)) throw std::runtime_error("Unknown pixel format in " + file.string());
}

VideoDecoder::~VideoDecoder() {
  Ffmpeg::Get().sws_freeContext(scaler_);
  Ffmpeg::Get().swr_free(&resampler_);
}

double VideoDecoder::LengthSeconds() const { return video_->LengthSeconds(); }

std::span<const std::uint8_t> VideoDecoder::Picture() const {
  return std::span(pixels_).first(pixels_.size() - kScalerSlackBytes);
}

// Late frames are decoded but not converted, so only the newest due one costs a scaling. With none
// due, pixels_ keeps the old picture and the answer is false.
bool VideoDecoder::AdvancePicture(double seconds) {
  const AVFrame* latest = nullptr;
  while (video_->HasFrameDue(seconds)) latest = &video_->TakeFrame();
  return latest && ConvertPicture(*latest);
}

std::vector<std::int16_t> VideoDecoder::ReadSound(double untilSeconds) {
  std::vector<std::int16_t> samples;
  while (sound_ && sound_->HasFrameDue(untilSeconds)) AppendSound(sound_->TakeFrame(), samples);
  return samples;
}

// The tracks land on a key frame at or before the time. Sound up to that time is dropped here,
// while the picture catches up in the next AdvancePicture.
void VideoDecoder::Seek(double seconds) {
  video_->Seek(seconds);
  if (!sound_) return;
  sound_->Seek(seconds);
  while (sound_->HasFrameDue(seconds)) sound_->TakeFrame();
}

bool VideoDecoder::ConvertPicture(const AVFrame& frame) {
  const Ffmpeg& av = Ffmpeg::Get();
  // Returns the same context while the sizes and format stay the same, and otherwise frees it and
  // makes another, so the result must replace scaler_. A later frame of another size is scaled to
  // the first one's.
  scaler_ = av.sws_getCachedContext(scaler_, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                    width_, height_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!scaler_) return false;
  std::uint8_t* const planes[4] = {pixels_.data()};
  const int strides[4] = {width_ * kBytesPerPixel};
  av.sws_scale(scaler_, frame.data, frame.linesize, 0, frame.height, planes, strides);
  return true;
}

// A stream may change its number of channels half way; the resampler must follow, or it reads planes that are not
// there.
bool VideoDecoder::PrepareResampler(const AVFrame& frame) {
  if (resampler_ && soundChannels_ == frame.ch_layout.nb_channels) return true;
  const Ffmpeg& av = Ffmpeg::Get();
  av.swr_free(&resampler_);
  soundChannels_ = frame.ch_layout.nb_channels;
  AVChannelLayout from{};
  AVChannelLayout to{};
  av.av_channel_layout_default(&from, soundChannels_);
  av.av_channel_layout_default(&to, kChannels);
  av.swr_alloc_set_opts2(&resampler_, &to, AV_SAMPLE_FMT_S16, kSampleRateHz, &from,
                         static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
  // swr_free also nulls the pointer, so a failed setup answers false and is tried again at the
  // next frame.
  if (resampler_ && av.swr_init(resampler_) < 0) av.swr_free(&resampler_);
  return resampler_ != nullptr;
}

void VideoDecoder::AppendSound(const AVFrame& frame, std::vector<std::int16_t>& samples) {
  if (!PrepareResampler(frame)) return;
  const Ffmpeg& av = Ffmpeg::Get();
  // An upper bound per channel that counts samples still held in the resampler. 1024 samples at 48
  // kHz become about 941 at 44.1 kHz, so room is made for at least 1882 values.
  const int room = std::max(0, av.swr_get_out_samples(resampler_, frame.nb_samples));
  const std::size_t start = samples.size();
  samples.resize(start + room * kChannels);
  auto* target = reinterpret_cast<std::uint8_t*>(samples.data() + start);
  const int written = av.swr_convert(resampler_, &target, room, const_cast<const std::uint8_t**>(frame.extended_data),
                                     frame.nb_samples);
  // Cuts the vector back to what was really written; an error, being negative, adds nothing.
  samples.resize(start + std::max(0, written) * kChannels);
}

}  // namespace engine
