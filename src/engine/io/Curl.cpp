#include "engine/io/Curl.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

// The name that the library has kept since its interface last broke; the headers check the version.
constexpr const char* kCurlLibrary = "libcurl.so.4";

Curl LoadCurl() {
  void* const library = dlopen(kCurlLibrary, RTLD_LAZY | RTLD_LOCAL);
  if (!library) throw std::runtime_error(std::string("Cannot load ") + kCurlLibrary);
  const auto find = [library](const char* name) {
    void* const function = dlsym(library, name);
    if (!function) throw std::runtime_error(std::string("libcurl has no function ") + name);
    return function;
  };
  Curl curl;
#define ENGINE_CURL_LOAD(name) curl.name = reinterpret_cast<decltype(curl.name)>(find(#name));
  ENGINE_CURL_FUNCTIONS(ENGINE_CURL_LOAD)
#undef ENGINE_CURL_LOAD
  curl.curl_global_init(CURL_GLOBAL_DEFAULT);
  return curl;
}

}  // namespace

const Curl& Curl::Get() {
  static const Curl curl = LoadCurl();
  return curl;
}

}  // namespace engine
