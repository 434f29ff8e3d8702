#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Fizzgrove {

// A folder that is removed with this object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The repository's own folder.
std::filesystem::path SourceFolder();

// The real fizzgrove-server, as a process of its own on a free port, serving a private copy of the tables.
class DevServer {
 public:
  struct Request {
    std::string method, path, body;
    std::map<std::string, std::string> fields, headers;
  };

  DevServer();
  ~DevServer() { Stop(); }

  // Ends in a slash.
  const std::string& Url() const { return url_; }
  std::filesystem::path TablesDir() const { return folder_.Path() / "tables"; }
  std::filesystem::path DataDir() const { return folder_.Path() / "data"; }
  // What it has received, oldest first; with `path`, only the requests whose path ends so.
  std::vector<Request> Requests(std::string_view path = {}) const;
  // Makes a path answer "500", "hang" or "garbage", or work again with "none". It lets `skip` requests through first,
  // and fails `times` of them (0: all).
  void Fail(std::string_view path, std::string_view mode, int skip = 0, int times = 0) const;
  // Posts a form outside the game, waits, and answers the reply's body.
  std::string Post(std::string_view path, const std::map<std::string, std::string>& fields) const;
  void Stop();

 private:
  TempFolder folder_;
  pid_t process_ = 0;
  std::string url_;
};

}  // namespace Fizzgrove
