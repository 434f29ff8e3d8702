/*
 * Runs web and ftp requests on one shared curl multi handle without blocking the frame. Send lists
 * a TransferState and Begin sets up its curl handle; while Perform runs, curl moves data through
 * the state's static callbacks, and Finish turns curl's verdict into a Result. End closes the curl
 * side, but Pump delivers the answer, so even a request refused inside Send is answered by a later
 * Pump. The list and the handle have no lock, so these calls belong on one thread.
 */
#include "engine/io/Http.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/core/Errors.h"
#include "engine/core/Forever.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/io/Codec.h"
#include "engine/io/Curl.h"
#include "engine/io/Files.h"
#include "engine/io/HttpPump.h"
#include "engine/system/Settings.h"

namespace engine {
namespace {

using Result = HttpResponse::Result;

constexpr auto kLockstepPatience = std::chrono::seconds(2);
// Replaces a request's timeout of zero or less, so that no transfer is without a deadline.
constexpr float kLongestSeconds = 120;
constexpr long kMaxRedirects = 5;

CURLM* Multi() {
  static CURLM* const multi = Curl::Get().curl_multi_init();
  return multi;
}

// Null, with the reason, when the network library cannot be loaded.
const Curl* TryCurl(std::string* why = nullptr) {
  try {
    return &Curl::Get();
  } catch (const std::runtime_error& error) {
    if (why) *why = error.what();
    return nullptr;
  }
}

// Empty when the address does not parse, or when there is no network library to parse it.
std::string PartOf(std::string_view url, CURLUPart part) {
  const Curl* const curl = TryCurl();
  if (!curl) return {};
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl->curl_url(), curl->curl_url_cleanup);
  char* text = nullptr;
  if (curl->curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK ||
      curl->curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK)
    return {};
  const std::unique_ptr<char, void (*)(void*)> owned(text, curl->curl_free);
  return Strings::Lower(text);
}

std::string EncodeForm(const HttpFields& form) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : form) pairs.push_back(Codec::UrlEncode(name) + '=' + Codec::UrlEncode(value));
  return Strings::Join(pairs, "&");
}

}  // namespace

// The result in `arriving` says that the transfer has ended, the one in `response` that its caller
// may know; in between it waits for Pump. Curl holds raw pointers to this object and into its
// request, so neither may move or die before End has removed the handle.
struct TransferState {
  HttpRequest request;
  Action<const HttpResponse&> onDone;
  HttpResponse response;  // Given out; `arriving` moves here when the answer is delivered.
  HttpResponse arriving;
  double deadline = 0;
  bool awaited = false;

  CURL* curl = nullptr;
  curl_slist *headers = nullptr, *commands = nullptr;
  curl_mime* parts = nullptr;
  std::string_view unsent;

  bool HasEnded() const { return arriving.result != Result::InProgress; }

  // The value passes through C varargs, so its type must be exactly what curl expects for the
  // option: 1L, not 1.
  void Set(CURLoption option, auto value) const { Curl::Get().curl_easy_setopt(curl, option, value); }

  void Begin() {
    // Before any parsing of the address, which would load the network library for nothing.
    if (Settings::Flag("offline")) return End(Result::ConnectionError, "The network is not reachable");
    // Without the library the request fails like any other that cannot connect, and the game goes on.
    if (std::string why; !TryCurl(&why)) return End(Result::ConnectionError, why);
    const bool loopback = Http::IsLoopback(request.url);
    const std::string scheme = PartOf(request.url, CURLUPART_SCHEME);
    // An address that does not parse has an empty scheme, so it is refused here too.
    if (scheme != "https" && !(scheme == "http" && loopback) && !(scheme == "ftp" && request.allowFtp)) {
      return End(Result::ConnectionError, "The address is neither https nor on this machine");
    }
    Multi();
    curl = Curl::Get().curl_easy_init();
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Ending a transfer does not wait for a name look-up that hangs.
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    // Curl follows redirects by itself, without coming back to the scheme check above, so it needs
    // its own list.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, loopback ? "http,https" : "https");
    if (loopback) Set(CURLOPT_NOPROXY, "*");
    if (loopback) Set(CURLOPT_FORBID_REUSE, 1L);
    Set(CURLOPT_WRITEFUNCTION, &TransferState::ReceiveBody);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_HEADERFUNCTION, &TransferState::ReceiveHeader);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_PRIVATE, this);
    if (scheme == "ftp") {
      PrepareFtp();
    } else {
      PrepareHttp();
    }
    Curl::Get().curl_multi_add_handle(Multi(), curl);
  }

  void PrepareHttp() {
    // A name without a value removes the header. Curl could otherwise send Expect with a larger
    // body and hold the body back for the server's go-ahead.
    headers = Curl::Get().curl_slist_append(headers, "Expect:");
    for (const auto& [name, value] : request.headers) {
      const std::string line = name + ": " + value;
      if (line.find_first_of("\r\n") == std::string::npos)
        headers = Curl::Get().curl_slist_append(headers, line.c_str());
    }
    Set(CURLOPT_HTTPHEADER, headers);
    if (request.method == "GET") return;
    // Replaces just the method's name; the body still takes curl's POST path, so a PUT or DELETE
    // carries one too.
    if (request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (request.multipart) {
      parts = Curl::Get().curl_mime_init(curl);
      for (const auto& [name, value] : request.form) {
        curl_mimepart* part = Curl::Get().curl_mime_addpart(parts);
        Curl::Get().curl_mime_name(part, name.c_str());
        Curl::Get().curl_mime_data(part, value.data(), value.size());
      }
      return Set(CURLOPT_MIMEPOST, parts);
    }
    if (!request.form.empty()) request.body = EncodeForm(request.form);
    Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    // Curl does not copy these bytes, so request.body must stay unchanged until End. The size is
    // given separately because a body may contain zero bytes.
    Set(CURLOPT_POSTFIELDS, request.body.data());
  }

  void PrepareFtp() {
    if (!request.user.empty()) Set(CURLOPT_USERNAME, request.user.c_str());
    if (!request.user.empty()) Set(CURLOPT_PASSWORD, request.password.c_str());
    for (const auto& command : request.ftpCommands) commands = Curl::Get().curl_slist_append(commands, command.c_str());
    Set(CURLOPT_QUOTE, commands);
    Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    if (request.method != "PUT") return;
    unsent = request.body;
    Set(CURLOPT_UPLOAD, 1L);
    Set(CURLOPT_FTP_CREATE_MISSING_DIRS, 1L);
    Set(CURLOPT_READFUNCTION, &TransferState::SendBody);
    Set(CURLOPT_READDATA, this);
  }

  // Returning 0 ends the upload: 100 bytes with room for 64 go as 64, 36 and 0.
  static std::size_t SendBody(char* buffer, std::size_t, std::size_t room, TransferState* state) {
    const std::size_t count = state->unsent.copy(buffer, room);
    state->unsent.remove_prefix(count);
    return count;
  }

  // Returning less than `count` makes curl fail with CURLE_WRITE_ERROR, and `tooLarge` tells
  // Finish why. With a limit of 10 and 8 bytes held, 2 more are taken but 3 more are refused
  // whole.
  static std::size_t ReceiveBody(char* bytes, std::size_t, std::size_t count, TransferState* state) {
    if (state->arriving.body.size() + count > state->request.maxReplyBytes) {
      state->arriving.tooLarge = true;
      return 0;
    }
    state->arriving.body.append(bytes, count);
    return count;
  }

  static std::size_t ReceiveHeader(char* bytes, std::size_t, std::size_t count, TransferState* state) {
    constexpr std::size_t kMaxHeaders = 500;
    const std::string_view line(bytes, count);
    auto& received = state->arriving.headers;
    // Each answer in a chain of redirects starts with a status line, so the headers that remain
    // are the last answer's.
    if (line.starts_with("HTTP/")) received.clear();
    if (const auto colon = line.find(':'); colon != std::string_view::npos)
      received.emplace_back(line.substr(0, colon), Strings::Trim(line.substr(colon + 1)));
    return received.size() > kMaxHeaders ? 0 : count;
  }

  void Finish(CURLcode code) {
    long status = 0;
    Curl::Get().curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    arriving.status = static_cast<int>(status);
    // Must come before the look at `code`, which is CURLE_WRITE_ERROR in this case as well.
    if (arriving.tooLarge) {
      return End(Result::DataProcessingError,
                 fmt::format("The reply is larger than the {} bytes that it may bring", request.maxReplyBytes));
    }
    if (code == CURLE_WRITE_ERROR) return End(Result::DataProcessingError, "The reply's headers are too many");
    if (code != CURLE_OK) return End(Result::ConnectionError, Curl::Get().curl_easy_strerror(code));
    // Curl counts a 404 as a completed transfer, so the status is judged here. The reply's body
    // stays in the response.
    if (status >= 400) return End(Result::ProtocolError, fmt::format("HTTP {}", status));
    if (!request.downloadTo.empty() && !Files::Write(request.downloadTo, std::exchange(arriving.body, {}))) {
      return End(Result::DataProcessingError, "The download cannot be saved");
    }
    End(Result::Success, "");
  }

  // Records the outcome and releases curl's side, but leaves the list alone, so Pump may call it
  // while walking that list. `curl` is null for a request refused in Begin and after the first
  // End, so nothing is freed twice.
  void End(Result result, std::string error) {
    arriving.result = result;
    arriving.error = std::move(error);
    if (!curl) return;
    // The order matters: the handle leaves the multi handle before its cleanup, and the lists and
    // parts it refers to are freed after it.
    Curl::Get().curl_multi_remove_handle(Multi(), curl);
    Curl::Get().curl_easy_cleanup(std::exchange(curl, nullptr));
    Curl::Get().curl_slist_free_all(headers);
    Curl::Get().curl_slist_free_all(commands);
    Curl::Get().curl_mime_free(parts);
  }
};

namespace {

auto& Transfers() { return Forever<std::vector<std::shared_ptr<TransferState>>>(); }

void Perform() {
  if (std::ranges::all_of(Transfers(), &TransferState::HasEnded)) return;
  int count = 0;
  Curl::Get().curl_multi_perform(Multi(), &count);
  while (const CURLMsg* message = Curl::Get().curl_multi_info_read(Multi(), &count)) {
    TransferState* state = nullptr;
    Curl::Get().curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &state);
    // Finish removes the handle, which invalidates `message`, so the result is passed by value and
    // the message is not used again.
    state->Finish(message->data.result);
  }
}

// Polls until the transfers not yet awaited have ended or patience runs out. All are then marked,
// so a slow one holds up one frame and not every later one.
void AwaitNewTransfers() {
  const auto giveUp = std::chrono::steady_clock::now() + kLockstepPatience;
  const auto isPending = [](const auto& state) { return !state->awaited && !state->HasEnded(); };
  while (std::ranges::any_of(Transfers(), isPending) && std::chrono::steady_clock::now() < giveUp) {
    Curl::Get().curl_multi_poll(Multi(), nullptr, 0, 20, nullptr);
    Perform();
  }
  for (const auto& state : Transfers()) state->awaited = true;
}

}  // namespace

std::string HttpResponse::Header(std::string_view name) const {
  const auto found =
      std::ranges::find(headers, Strings::Lower(name), [](const auto& header) { return Strings::Lower(header.first); });
  return found == headers.end() ? "" : found->second;
}

bool HttpTransfer::IsDone() const { return !state_ || state_->response.result != Result::InProgress; }

// Also 1 for a transfer that has ended but is not yet delivered. An unknown length comes as -1 and
// gives 0; 25 bytes of 100 give 0.25.
float HttpTransfer::Progress() const {
  if (IsDone() || !state_->curl) return 1;
  curl_off_t expected = 0;
  Curl::Get().curl_easy_getinfo(state_->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
  return expected > 0 ? static_cast<float>(state_->arriving.body.size()) / static_cast<float>(expected) : 0;
}

const HttpResponse& HttpTransfer::Response() const { return state_ ? state_->response : Forever<HttpResponse>(); }

std::string HttpTransfer::TakeBody() const { return state_ ? std::exchange(state_->response.body, {}) : ""; }

void HttpTransfer::Abort() const {
  if (IsDone()) return;
  state_->onDone = nullptr;
  state_->End(Result::ConnectionError, "Request aborted");
  // Makes IsDone true at once. This is a copy because the next Pump still moves `arriving` over
  // `response`, and would otherwise bring an empty error text.
  state_->response = state_->arriving;
}

namespace Http {

HttpTransfer Send(HttpRequest request, Action<const HttpResponse&> onDone) {
  const auto state = Transfers().emplace_back(std::make_shared<TransferState>());
  state->deadline = Time::UnscaledNow() + (request.timeoutSeconds > 0 ? request.timeoutSeconds : kLongestSeconds);
  state->request = std::move(request);
  state->onDone = std::move(onDone);
  // Comes last, because curl is given pointers into state->request, which must already be in its
  // final place.
  state->Begin();
  return HttpTransfer(state);
}

bool IsWebAddress(std::string_view url) {
  const std::string lower = Strings::Lower(url);
  return (lower.starts_with("http://") || lower.starts_with("https://")) && !PartOf(url, CURLUPART_HOST).empty();
}

// Judges the host's text without a name look-up. The digit test turns away a name that merely
// begins with "127.".
bool IsLoopback(std::string_view url) {
  const std::string host = PartOf(url, CURLUPART_HOST);
  return host == "localhost" || host == "[::1]" ||
         (host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string::npos);
}

void Pump(bool lockstep) {
  if (Transfers().empty()) return;
  // Runs before the deadlines are checked, so a reply that completes in this frame still counts.
  Perform();
  if (lockstep) AwaitNewTransfers();
  std::vector<std::shared_ptr<TransferState>> ended;
  for (const auto& state : Transfers()) {
    if (!state->HasEnded() && Time::UnscaledNow() >= state->deadline) {
      state->arriving.timedOut = true;
      state->End(Result::ConnectionError, "Request timeout");
    }
    if (state->HasEnded()) ended.push_back(state);
  }
  // Done before the callbacks run, since one may call Send and add to the list. `ended` keeps the
  // states alive meanwhile.
  std::erase_if(Transfers(), [](const auto& state) { return state->HasEnded(); });
  for (const auto& state : ended) {
    state->response = std::move(state->arriving);
    // The query may hold a key.
    const std::string_view address = std::string_view(state->request.url).substr(0, state->request.url.find('?'));
    Errors::Guard([&] { std::exchange(state->onDone, nullptr).Answer(address, state->response); });
  }
}

}  // namespace Http
}  // namespace engine
