#include "tools/packaging/FtpUploader.h"

#include "frame/Prelude.h"

namespace Fizzgrove {
namespace {

constexpr float kUploadSeconds = 600;

void LogUploadError(std::string_view problem) { Log::Error("Error uploading file: {}", problem); }

void LogUploadResult(const HttpResponse& response) {
  if (!response.Ok()) return LogUploadError(response.error);
  Log::Info("Upload successful.");
}

}  // namespace

void FtpUploader::Upload(const std::filesystem::path& filename, const std::string& server, const std::string& username,
                         const std::string& password, const std::filesystem::path& initialPath) {
  auto content = Files::Read(filename);
  if (!content) return LogUploadError(filename.string() + " cannot be read");
  const std::string path = Strings::Replace(Codec::UrlEncode((initialPath / filename.filename()).string()), "%2F", "/");
  Http::Send({.method = "PUT",
              .url = "ftp://" + server + "/" + path,
              .body = std::move(*content),
              .timeoutSeconds = kUploadSeconds,
              .allowFtp = true,
              .user = username,
              .password = password},
             LogUploadResult);
}

}  // namespace Fizzgrove
