/*
 * Reads and writes whole files for the request handlers, as text or as JSON, and throws when that
 * fails. The JSON readers build on ReadFile, and WriteRows only lays out its text before
 * ReplaceFile puts it in place.
 */
#include "Files.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace server {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.filename().string());
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

Json ReadJson(const std::filesystem::path& path) {
  Json value = Json::parse(ReadFile(path), nullptr, false);
  if (value.is_discarded()) throw std::runtime_error(path.filename().string() + " is not JSON");
  return value;
}

Json ReadJsonOr(const std::filesystem::path& path, const Json& whenMissing) {
  // The default covers absence alone: a file that exists but does not parse still throws.
  return std::filesystem::exists(path) ? ReadJson(path) : whenMissing;
}

void ReplaceFile(const std::filesystem::path& path, const std::string& content) {
  const std::string temporary = path.string() + ".tmp";
  // unique_ptr skips its deleter for a null pointer, so a failed fopen never reaches fclose.
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(temporary.c_str(), "wb"), std::fclose);
  // The content must be on disk before the rename, or a crash could leave the new name on an
  // incomplete file.
  const bool written = file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
                       std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
  if (!written) throw std::runtime_error("cannot write " + path.filename().string());
  std::filesystem::rename(temporary, path);
}

void WriteRows(const std::filesystem::path& path, const Json& rows) {
  std::string text = "[";
  // The text is one character long only before the first row, so that row gets no comma.
  for (const Json& row : rows) text += (text.size() == 1 ? "\n" : ",\n") + row.dump();
  ReplaceFile(path, text + "\n]\n");
}

}  // namespace server
