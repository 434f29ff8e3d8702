#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Routine.h"

namespace engine {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

// No reply is taken whole past this, unless its request asks for more, so no file that the game keeps from a download
// is larger.
inline constexpr std::size_t kMaxReplyBytes = 32 << 20;

struct HttpRequest {
  std::string method = "GET";
  std::string url = {};
  HttpFields headers = {};
  // Sent URL-encoded, or as multipart form data; without fields, `body` is sent as it stands.
  HttpFields form = {};
  bool multipart = false;
  std::string body = {};
  // When set, a successful reply is kept in this file instead of the response. No other leaves a file.
  std::filesystem::path downloadTo = {};
  // Unscaled game time.
  float timeoutSeconds = 30;
  std::size_t maxReplyBytes = kMaxReplyBytes;

  // Also allows ftp addresses, where PUT uploads the body, making folders as needed, and GET of a folder lists it.
  bool allowFtp = false;
  std::string user = {}, password = {};
  std::vector<std::string> ftpCommands = {};  // Sent first.

  static HttpRequest Get(std::string url) { return {.url = std::move(url)}; }
  static HttpRequest Post(std::string url, HttpFields form) {
    return {.method = "POST", .url = std::move(url), .form = std::move(form)};
  }
};

struct HttpResponse {
  // A protocol error is a status of 400 or more.
  enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

  Result result = Result::InProgress;
  bool timedOut = false;
  bool tooLarge = false;  // past the request's maxReplyBytes, and refused
  int status = 0;
  std::string error;
  std::string body;
  HttpFields headers;

  bool Ok() const { return result == Result::Success; }
  std::string Header(std::string_view name) const;
};

// A request under way. Awaiting it waits for its end. Dropping the handle does not stop it.
struct TransferState;
class HttpTransfer : public Underway<HttpTransfer, TransferState> {
 public:
  using Underway::Underway;

  bool IsDone() const;
  float Progress() const;
  const HttpResponse& Response() const;
  // Moves the body out of the response, which keeps none: a large reply is not copied.
  std::string TakeBody() const;
  // Ends it as a connection error, without its callback.
  void Abort() const;
};

// Only https leaves the machine; plain http is for loopback. Certificates are verified, and every request ends, on a
// later frame. While the setting "offline" is true, all fail as connection errors.
namespace Http {

HttpTransfer Send(HttpRequest request, Action<const HttpResponse&> onDone = {});
bool IsWebAddress(std::string_view url);
bool IsLoopback(std::string_view url);

}  // namespace Http
}  // namespace engine
