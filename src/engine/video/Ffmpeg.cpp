#include "engine/video/Ffmpeg.h"

#include <dlfcn.h>

#include <span>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// The major version in the name makes sure that the library matches the headers we were compiled with.
void* OpenLibrary(const std::string& name, int majorVersion) {
  const std::string file = "lib" + name + ".so." + std::to_string(majorVersion);
  void* library = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!library) throw std::runtime_error("Cannot load " + file);
  return library;
}

void* FindFunction(std::span<void* const> libraries, const char* name) {
  for (void* library : libraries) {
    if (void* function = dlsym(library, name)) return function;
  }
  throw std::runtime_error(std::string("FFmpeg has no function ") + name);
}

Ffmpeg Load() {
  // The codec and utility libraries come with libavformat.
  void* const libraries[] = {OpenLibrary("avformat", LIBAVFORMAT_VERSION_MAJOR),
                             OpenLibrary("swscale", LIBSWSCALE_VERSION_MAJOR),
                             OpenLibrary("swresample", LIBSWRESAMPLE_VERSION_MAJOR)};
  Ffmpeg ffmpeg;
#define ENGINE_FFMPEG_LOAD(name) ffmpeg.name = reinterpret_cast<decltype(ffmpeg.name)>(FindFunction(libraries, #name));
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
