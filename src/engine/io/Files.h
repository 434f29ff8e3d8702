#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

namespace Files {

// Nothing when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);
// Replaces the file by temporary file, flush and rename, making its folders. Logs and answers false on failure.
bool Write(const std::filesystem::path& file, std::string_view content);
// The same on the writer's thread, in order. A newer content replaces one that is still waiting.
// The file that it replaces becomes `backup`, if that is given.
void WriteLater(const std::filesystem::path& file, std::string content, const std::filesystem::path& backup = {});
// Blocks until all that waits is written; false if the last write of `file` (or, without one, of any file) failed.
bool Flush(const std::filesystem::path& file = {});
// True for a name that can only mean a file directly inside a folder.
bool IsPlainName(std::string_view name);

}  // namespace Files

// The files shipped in assets/resources, and those that the build puts beside them.
namespace Resources {

// By path, with or without its last extension: "Table/game".
std::optional<std::string> LoadText(std::string_view name);

}  // namespace Resources
}  // namespace engine
