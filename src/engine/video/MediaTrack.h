#pragma once

#include <filesystem>
#include <memory>

#include "engine/video/Ffmpeg.h"

namespace engine {

// Decodes one stream of an MP4 file, frame by frame. Each track reads the file by itself, so the sound can run ahead
// of the picture however the two are interleaved.
class MediaTrack {
 public:
  // Empty when the file is no MP4 or holds no such stream in that codec.
  static std::unique_ptr<MediaTrack> Open(const std::filesystem::path& file, AVMediaType type, AVCodecID codecId);

  MediaTrack(const MediaTrack&) = delete;
  MediaTrack& operator=(const MediaTrack&) = delete;
  ~MediaTrack();

  double LengthSeconds() const;

  // Whether a frame is left that starts at or before the given time.
  bool HasFrameDue(double seconds);
  // The frame that HasFrameDue found. It stays valid until the next call of this function.
  const AVFrame& TakeFrame();
  // Goes to the last key frame at or before the given time.
  void Seek(double seconds);

 private:
  MediaTrack() = default;

  bool OpenFile(const std::filesystem::path& file);
  bool OpenCodec(AVMediaType type, AVCodecID codecId);
  bool DecodeNext();
  void FeedDecoder();

  const Ffmpeg& av_ = Ffmpeg::Get();
  AVFormatContext* format_ = nullptr;
  AVStream* stream_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVPacket* packet_ = av_.av_packet_alloc();
  AVFrame* next_ = av_.av_frame_alloc();
  AVFrame* taken_ = av_.av_frame_alloc();
  bool hasNext_ = false;
  bool endOfFile_ = false;
};

}  // namespace engine
