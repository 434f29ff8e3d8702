#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

namespace Files {

// Nothing when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);
// How the game reads what it keeps in its data folder, so that no file there can stop a start. Each kind of file comes
// with the most bytes that it can hold. One that is not a regular file (a FIFO, a device, a folder, or a link to one)
// or is larger than that counts as damaged: it is set aside, and the answer is nothing, as for a missing file, so that
// the caller goes on with the copy before it. The kind and the size are those of the opened file, and no more than
// `mostBytes` + 1 bytes are read, so a file that grows meanwhile is caught too. One that exists but cannot be opened
// or read for another reason (no permission, too many open files, no memory, an I/O error) is not damaged: it reads as
// nothing too, but stays where it is, and no write replaces it until it has been read (HeldFor tells why).
std::optional<std::string> ReadKept(const std::filesystem::path& file, std::size_t mostBytes);
// The error number for which ReadKept could not read `file` in this run, or 0.
int HeldFor(const std::filesystem::path& file);
// Renames a damaged file to NAME.damaged, where a person can still find it and the next start does not meet it, and
// logs why.
void SetAside(const std::filesystem::path& file, std::string_view why);
// Replaces the file by temporary file, flush and rename, making its folders. Logs and answers false on failure.
bool Write(const std::filesystem::path& file, std::string_view content);
// The same on the writer's thread, in order. A newer content replaces one that is still waiting.
// The file that it replaces becomes `backup`, if that is given.
void WriteLater(const std::filesystem::path& file, std::string content, const std::filesystem::path& backup = {});
// Blocks until all that waits is written; false if the last write of `file` (or, without one, of any file) failed.
bool Flush(const std::filesystem::path& file = {});
// The error number of the last finished write of `file`, or 0 if it succeeded or there was none. Does not wait.
int WriteError(const std::filesystem::path& file);

// The player's record, which comes before all that can be fetched again: `handOver` gives its waiting changes to the
// writer, and runs before any such file is written, and the record goes ahead of every write that waits. When it
// cannot be written for want of room, files that can be fetched again are removed to make room, and it is tried once
// more.
void PutFirst(const std::filesystem::path& file, std::function<void()> handOver);
// A file, or a folder of files, that the game fetches again when it is missing.
void AddRefetchable(const std::filesystem::path& fileOrFolder);

// True for a name that can only mean a file directly inside a folder.
bool IsPlainName(std::string_view name);

}  // namespace Files

// The files shipped in assets/resources, and those that the build puts beside them.
namespace Resources {

// By path, with or without its last extension: "Table/game".
std::optional<std::string> LoadText(std::string_view name);

}  // namespace Resources
}  // namespace engine
