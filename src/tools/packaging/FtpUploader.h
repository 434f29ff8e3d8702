#pragma once

#include <filesystem>
#include <string>

namespace Fizzgrove {

class FtpUploader {
 public:
  // Starts storing the file under `initialPath` on the server. The log tells how it ended; nothing is thrown.
  static void Upload(const std::filesystem::path& filename, const std::string& server, const std::string& username,
                     const std::string& password, const std::filesystem::path& initialPath);
};

}  // namespace Fizzgrove
