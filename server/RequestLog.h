#pragma once

#include <filesystem>

#include "Http.h"

namespace server {

// Appends the request to the file as one line of JSON (method, path, fields, headers, body), with secrets masked.
void LogRequest(const std::filesystem::path& file, const Request& request);

}  // namespace server
