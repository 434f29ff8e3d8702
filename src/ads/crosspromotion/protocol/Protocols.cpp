/*
 * Sends a request, sorts its answer into success or failure and hands typed data to the caller.
 * Send starts the transfer and OnDone receives its end, calling OnSuccess or OnError of the
 * concrete class. The session and ad requests parse their body with Read, while a download looks
 * for its file and an analytics call just logs. Where Read or FailToParse has reported a failure,
 * the caller must return without calling success, so that a request ends in one callback.
 */
#include "ads/crosspromotion/protocol/Protocols.h"

#include <fmt/format.h>

#include "ads/crosspromotion/CrossPromotionLog.h"
#include "ads/crosspromotion/protocol/ServerNetwork.h"

namespace Kestrel::CrossPromotion {

INetworkProtocol::~INetworkProtocol() {
  // OnDone clears the flag, so a request that has ended is not aborted.
  if (_isSending) _transfer.Abort();
}

void INetworkProtocol::Send(int timeOutSeconds) {
  _isSending = true;
  _request.timeoutSeconds = static_cast<float>(timeOutSeconds);
  _transfer = Http::Send(_request, {this, &INetworkProtocol::OnDone});
}

void INetworkProtocol::OnDone(const HttpResponse& response) {
  const auto self = shared_from_this();  // The callback may send another request, which drops the ended ones.
  // Cleared before the callbacks, so that one of them may start a new session request:
  // CrossPromotionController::Initialize turns the call away while this is true.
  _isSending = false;
  if (response.Ok()) return OnSuccess(response.body);
  // For a download the message part stays empty, as its content is meant for the file and not for
  // the log.
  OnError(fmt::format("Error: {} / Message: {}", response.error, _request.downloadTo.empty() ? response.body : ""));
}

void INetworkProtocol::OnError(const std::string& message) {
  CrossPromotionLog::Error("[{}.OnError] {}", _logName, message);
  _failure({AdErrorType::NetworkError, message});
}

template <class T>
std::optional<T> INetworkProtocol::Read(const std::string& body) {
  CrossPromotionLog::Info("[{}.OnSuccess] {}", _logName, body);
  // Tested before trimming, so a body of blanks alone is not reported as empty but goes on to the
  // parser.
  if (body.empty()) {
    _failure({AdErrorType::NetworkResultEmpty, "The result is empty."});
    return std::nullopt;
  }
  std::string refusal;
  // A body of " null " trims to "null" and gives a default T, which counts as success. Json::Parse
  // gives nothing for text it cannot read, and may explain why in refusal.
  const std::optional<T> result = Strings::Trim(body) == "null" ? T() : Json::Parse<T>(body, &refusal);
  if (!result) FailToParse(body, refusal.empty() ? "The text is not JSON of the expected shape." : refusal);
  return result;
}

void INetworkProtocol::FailToParse(const std::string& body, std::string_view why) {
  Log::Error("[{}.OnSuccess] parsing error / Result: {}", _logName, body);
  Log::Error("[{}.OnSuccess] {}", _logName, why);
  _failure({AdErrorType::NetworkResultException, fmt::format("Exception occured during parsing / {}", why)});
}

SessionProtocol::SessionProtocol(const std::string& url, const BaseRequestData& requestData,
                                 Action<const AdPlacementRatio&> success, ProtocolFailure failure)
    : INetworkProtocol("SessionProtocol", ServerNetwork::GetRequest(url + "/session", requestData), std::move(failure)),
      _success(std::move(success)) {}

void SessionProtocol::OnSuccess(const std::string& body) {
  const auto result = Read<SessionResultData>(body);
  if (!result) return;
  if (!result->data) CrossPromotionLog::Error("[KCrossPromotion.AdPlacementRatio] SessionResultData is null.");
  // An answer without data is logged as an error, yet still succeeds, with the default ratios.
  _success(result->data.value_or(SessionResultData::Ratios()));
}

RequestProtocol::RequestProtocol(const std::string& url, const BaseRequestData& requestData,
                                 Action<const AdTable&> success, ProtocolFailure failure)
    : INetworkProtocol("RequestProtocol", ServerNetwork::GetRequest(url + "/request", requestData), std::move(failure)),
      _success(std::move(success)) {}

void RequestProtocol::OnSuccess(const std::string& body) {
  const auto result = Read<RequestResultData>(body);
  if (!result) return;
  AdTable ads;
  for (const auto& entry : {result->data.banner, result->data.interstitial, result->data.reward}) {
    // A missing or empty slot is skipped, so the table may end up empty and still be passed to
    // success.
    if (!entry || entry->IsEmpty()) continue;
    // If the banner and the reward slot both hold an ad of type Banner, the whole answer fails.
    // Without this test the second would silently replace the first.
    if (ads.contains(entry->PlacementType)) return FailToParse(body, "Two ads have the same placement type.");
    ads[entry->PlacementType] = std::make_shared<const AdInfo>(*entry);
  }
  _success(ads);
}

AnalyticsProtocol::AnalyticsProtocol(const std::string& url, const std::string& logType,
                                     const std::optional<BaseRequestData>& requestData)
    : INetworkProtocol("AnalyticsProtocol." + logType, ServerNetwork::PutRequest(url + "/" + logType, requestData)) {}

void AnalyticsProtocol::OnSuccess(const std::string& body) { CrossPromotionLog::Info("[{}] {}", _logName, body); }
void AnalyticsProtocol::OnError(const std::string& message) { CrossPromotionLog::Info("[{}] {}", _logName, message); }

DownloadProtocol::DownloadProtocol(const std::string& url, std::filesystem::path fileNameWithPath, Action<> success,
                                   ProtocolFailure failure)
    : INetworkProtocol("DownloadProtocol", ServerNetwork::GetRequest(url, {}), std::move(failure)),
      _success(std::move(success)) {
  // Must be set before Send, which hands the request to the transfer.
  _request.downloadTo = std::move(fileNameWithPath);
}

void DownloadProtocol::OnSuccess(const std::string&) {
  const std::string path = _request.downloadTo.string();
  CrossPromotionLog::Info("[{}.OnSuccess] {}", _logName, path);
  // Success is judged by the file being there. With the error code overload, a file system error
  // reads as a missing file and does not throw.
  if (std::error_code ignored; std::filesystem::exists(path, ignored)) return _success();
  Log::Error("[{}.OnSuccess] Fails to store data / Path: {}", _logName, path);
  _failure({AdErrorType::NetworkResultException, "Exception occured during saving resource"});
}

}  // namespace Kestrel::CrossPromotion
