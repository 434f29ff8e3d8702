#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace engine {

// The FFmpeg functions that the video decoder calls. The libraries are large and most runs play no video, so they are
// not linked but loaded on first use.
struct Ffmpeg {
  // Loads the libraries once. Throws std::runtime_error when one is missing.
  static const Ffmpeg& Get();

// clang-format off
#define ENGINE_FFMPEG_FUNCTIONS(X) \
  X(av_channel_layout_default) X(av_dict_free) X(av_dict_set) X(av_find_best_stream) X(av_find_input_format) \
  X(av_frame_alloc) X(av_frame_free) X(av_frame_move_ref) X(av_frame_unref) X(av_log_set_level) \
  X(av_packet_alloc) X(av_packet_free) X(av_packet_unref) X(av_read_frame) X(av_seek_frame) \
  X(avcodec_alloc_context3) X(avcodec_flush_buffers) X(avcodec_free_context) X(avcodec_open2) \
  X(avcodec_parameters_to_context) X(avcodec_receive_frame) X(avcodec_send_packet) X(avformat_close_input) \
  X(avformat_open_input) X(swr_alloc_set_opts2) X(swr_convert) X(swr_free) X(swr_get_out_samples) X(swr_init) \
  X(sws_freeContext) X(sws_getCachedContext) X(sws_scale)
  // clang-format on

#define ENGINE_FFMPEG_MEMBER(name) decltype(&::name) name = nullptr;
  ENGINE_FFMPEG_FUNCTIONS(ENGINE_FFMPEG_MEMBER)
#undef ENGINE_FFMPEG_MEMBER
};

}  // namespace engine
