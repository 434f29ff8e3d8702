#pragma once

#include <filesystem>
#include <string>

#include "Http.h"

namespace server {

// These throw when the file cannot be read, parsed or written.
std::string ReadFile(const std::filesystem::path& path);
Json ReadJson(const std::filesystem::path& path);
Json ReadJsonOr(const std::filesystem::path& path, const Json& whenMissing);

// Replaces the file by rename, so that a reader or a crash sees all of the old content or all of the new.
void ReplaceFile(const std::filesystem::path& path, const std::string& content);

// Writes a JSON array in the form of the table files: a row a line.
void WriteRows(const std::filesystem::path& path, const Json& rows);

}  // namespace server
