#include "engine/video/Ffmpeg.h"

#include <string>

#include "engine/core/Libraries.h"

namespace engine {
namespace {

// The major version in the name makes sure that the library matches the headers we were compiled with.
void* OpenLibrary(const std::string& name, int majorVersion) {
  return Libraries::Open("lib" + name + ".so." + std::to_string(majorVersion));
}

Ffmpeg Load() {
  // The codec and utility libraries come with libavformat.
  void* const libraries[] = {OpenLibrary("avformat", LIBAVFORMAT_VERSION_MAJOR),
                             OpenLibrary("swscale", LIBSWSCALE_VERSION_MAJOR),
                             OpenLibrary("swresample", LIBSWRESAMPLE_VERSION_MAJOR)};
  Ffmpeg ffmpeg;
#define ENGINE_FFMPEG_LOAD(name) \
  ffmpeg.name = reinterpret_cast<decltype(ffmpeg.name)>(Libraries::Find(libraries, #name, "FFmpeg"));
  ENGINE_FFMPEG_FUNCTIONS(ENGINE_FFMPEG_LOAD)
#undef ENGINE_FFMPEG_LOAD
  ffmpeg.av_log_set_level(AV_LOG_QUIET);
  return ffmpeg;
}

}  // namespace

const Ffmpeg& Ffmpeg::Get() {
  static const Ffmpeg ffmpeg = Load();
  return ffmpeg;
}

}  // namespace engine
