#include "engine/io/Curl.h"

#include "engine/core/Libraries.h"

namespace engine {
namespace {

// The name that the library has kept since its interface last broke; the headers check the version.
constexpr const char* kCurlLibrary = "libcurl.so.4";

Curl LoadCurl() {
  void* const libraries[] = {Libraries::Open(kCurlLibrary)};
  Curl curl;
#define ENGINE_CURL_LOAD(name) \
  curl.name = reinterpret_cast<decltype(curl.name)>(Libraries::Find(libraries, #name, "libcurl"));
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
