#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

struct AVFrame;
struct SwrContext;
struct SwsContext;

namespace engine {

class MediaTrack;

// Turns one local MP4 file (H.264, with or without AAC sound) into RGBA pictures and 44.1 kHz stereo samples. It has
// no clock: the caller says how far to go.
class VideoDecoder {
 public:
  // Opens the file and decodes its first picture. Throws std::runtime_error when that cannot be done.
  explicit VideoDecoder(const std::filesystem::path& file);
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;
  ~VideoDecoder();

  int Width() const { return width_; }
  int Height() const { return height_; }
  double LengthSeconds() const;
  std::span<const std::uint8_t> Picture() const;

  // Brings Picture() up to the given time and says whether it changed.
  bool AdvancePicture(double seconds);
  // The interleaved samples from where the last call stopped up to the given time.
  std::vector<std::int16_t> ReadSound(double untilSeconds);
  void Seek(double seconds);

 private:
  bool ConvertPicture(const AVFrame& frame);
  bool PrepareResampler(const AVFrame& frame);
  void AppendSound(const AVFrame& frame, std::vector<std::int16_t>& samples);

  std::unique_ptr<MediaTrack> video_;
  std::unique_ptr<MediaTrack> sound_;
  SwsContext* scaler_ = nullptr;
  SwrContext* resampler_ = nullptr;
  int soundChannels_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
