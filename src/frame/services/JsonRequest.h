#pragma once

#include <string>

#include "engine/io/Http.h"

namespace Fizzgrove {

// A request whose body is a JSON text. The content type follows the given headers.
inline engine::HttpRequest JsonRequest(std::string method, std::string url, std::string json,
                                       engine::HttpFields headers = {}) {
  headers.emplace_back("Content-Type", "application/json");
  return {.method = std::move(method), .url = std::move(url), .headers = std::move(headers), .body = std::move(json)};
}

}  // namespace Fizzgrove
