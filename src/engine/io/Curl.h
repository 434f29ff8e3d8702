#pragma once

// Plain declarations, so that each function can be called through a pointer.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

namespace engine {

// The libcurl functions that transfers and address parsing call. The library and the dozens that it brings (TLS, name
// resolution, directory and streaming protocols) cost megabytes at start, and a game without a server sends nothing,
// so it is not linked but loaded on first use.
struct Curl {
  // Loads the library once. Throws std::runtime_error when it is missing.
  static const Curl& Get();

// clang-format off
#define ENGINE_CURL_FUNCTIONS(X) \
  X(curl_easy_cleanup) X(curl_easy_getinfo) X(curl_easy_init) X(curl_easy_setopt) X(curl_easy_strerror) X(curl_free) \
  X(curl_global_init) X(curl_mime_addpart) X(curl_mime_data) X(curl_mime_free) X(curl_mime_init) X(curl_mime_name) \
  X(curl_multi_add_handle) X(curl_multi_info_read) X(curl_multi_init) X(curl_multi_perform) X(curl_multi_poll) \
  X(curl_multi_remove_handle) X(curl_slist_append) X(curl_slist_free_all) X(curl_url) X(curl_url_cleanup) \
  X(curl_url_get) X(curl_url_set)
  // clang-format on

#define ENGINE_CURL_MEMBER(name) decltype(&::name) name = nullptr;
  ENGINE_CURL_FUNCTIONS(ENGINE_CURL_MEMBER)
#undef ENGINE_CURL_MEMBER
};

}  // namespace engine
