/*
 * Feeds the packets of one stream to its decoder and hands out the frames against a caller's time.
 * HasFrameDue pulls a frame through DecodeNext and FeedDecoder into next_ and holds it there until
 * its timestamp is reached; TakeFrame then moves it to taken_. hasNext_ and endOfFile_ carry that
 * state between calls, and a successful Seek resets both.
 */
#include "engine/video/MediaTrack.h"

namespace engine {
namespace {

constexpr std::int64_t kMaxPixels = 4096 * 2304;

}  // namespace

std::unique_ptr<MediaTrack> MediaTrack::Open(const std::filesystem::path& file, AVMediaType type, AVCodecID codecId) {
  std::unique_ptr<MediaTrack> track(new MediaTrack);
  if (!track->OpenFile(file) || !track->OpenCodec(type, codecId)) return nullptr;
  return track;
}

MediaTrack::~MediaTrack() {
  av_.av_frame_free(&taken_);
  av_.av_frame_free(&next_);
  av_.av_packet_free(&packet_);
  av_.avcodec_free_context(&codec_);
  av_.avformat_close_input(&format_);
}

// The file comes from the network. Left to guess, FFmpeg would also accept a playlist and open whatever that names.
bool MediaTrack::OpenFile(const std::filesystem::path& file) {
  const AVInputFormat* mp4 = av_.av_find_input_format("mp4");
  if (!mp4) return false;
  AVDictionary* options = nullptr;
  av_.av_dict_set(&options, "protocol_whitelist", "file", 0);
  av_.av_dict_set(&options, "enable_drefs", "0", 0);
  // The "file:" prefix keeps a colon in the path from being read as the end of a protocol name.
  const int result = av_.avformat_open_input(&format_, ("file:" + file.string()).c_str(), mp4, &options);
  av_.av_dict_free(&options);
  return result == 0;
}

bool MediaTrack::OpenCodec(AVMediaType type, AVCodecID codecId) {
  const AVCodec* decoder = nullptr;
  const int index = av_.av_find_best_stream(format_, type, -1, -1, &decoder, 0);
  if (index < 0 || decoder->id != codecId) return false;
  stream_ = format_->streams[index];
  codec_ = av_.avcodec_alloc_context3(decoder);
  if (!codec_ || av_.avcodec_parameters_to_context(codec_, stream_->codecpar) < 0) return false;
  codec_->max_pixels = kMaxPixels;
  codec_->pkt_timebase = stream_->time_base;
  return av_.avcodec_open2(codec_, decoder, nullptr) == 0;
}

double MediaTrack::LengthSeconds() const {
  // An unknown duration is negative and gives 0. A duration of 900000 at a time base of 1/90000
  // gives 10 seconds.
  return stream_->duration > 0 ? static_cast<double>(stream_->duration) * av_q2d(stream_->time_base) : 0;
}

bool MediaTrack::HasFrameDue(double seconds) {
  if (!hasNext_) hasNext_ = DecodeNext();
  return hasNext_ && static_cast<double>(next_->best_effort_timestamp) * av_q2d(stream_->time_base) <= seconds;
}

const AVFrame& MediaTrack::TakeFrame() {
  // av_frame_move_ref overwrites its target without releasing it, so the old buffers must be let
  // go first.
  av_.av_frame_unref(taken_);
  av_.av_frame_move_ref(taken_, next_);
  hasNext_ = false;
  return *taken_;
}

void MediaTrack::Seek(double seconds) {
  const auto timestamp = static_cast<std::int64_t>(seconds / av_q2d(stream_->time_base));
  if (av_.av_seek_frame(format_, stream_->index, timestamp, AVSEEK_FLAG_BACKWARD) < 0) return;
  // The decoder still holds frames from the old position, and once drained at the end of the file
  // it takes no packets until it is flushed.
  av_.avcodec_flush_buffers(codec_);
  hasNext_ = endOfFile_ = false;
}

bool MediaTrack::DecodeNext() {
  // Lack of input and a decoding error both lead to another packet; after the end of the file
  // either means that no frame is left.
  while (av_.avcodec_receive_frame(codec_, next_) != 0) {
    if (endOfFile_) return false;
    FeedDecoder();
  }
  return true;
}

// A damaged packet is skipped; at the end of the file the decoder is told to give up the frames it holds back.
void MediaTrack::FeedDecoder() {
  endOfFile_ = av_.av_read_frame(format_, packet_) < 0;
  if (endOfFile_) {
    av_.avcodec_send_packet(codec_, nullptr);
    return;
  }
  if (packet_->stream_index == stream_->index) av_.avcodec_send_packet(codec_, packet_);
  av_.av_packet_unref(packet_);
}

}  // namespace engine
