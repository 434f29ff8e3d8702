#pragma once

#include <filesystem>
#include <map>

#include "ads/crosspromotion/protocol/WireData.h"

// One class for each exchange with the service. Nothing is retried here.
namespace Kestrel::CrossPromotion {

using ProtocolFailure = Action<const ErrorInfo&>;
using AdTable = std::map<AdType, AdInfoPtr>;

// A request that is sent once. Destroying it cancels it.
class INetworkProtocol : public Object, public std::enable_shared_from_this<INetworkProtocol> {
 public:
  ~INetworkProtocol() override;

  void Send(int timeOutSeconds);
  bool IsSending() const { return _isSending; }

 protected:
  INetworkProtocol(std::string logName, HttpRequest request, ProtocolFailure failure = {})
      : _logName("KCrossPromotion." + logName), _request(std::move(request)), _failure(std::move(failure)) {}

  virtual void OnSuccess(const std::string& body) = 0;
  virtual void OnError(const std::string& message);

  // Nothing, after reporting the failure, when the body is empty or is no T. The JSON null reads as an empty T.
  template <class T>
  std::optional<T> Read(const std::string& body);
  void FailToParse(const std::string& body, std::string_view why);

  std::string _logName;
  HttpRequest _request;
  ProtocolFailure _failure;

 private:
  void OnDone(const HttpResponse& response);

  HttpTransfer _transfer;
  bool _isSending = false;
};

class SessionProtocol : public INetworkProtocol {
 public:
  SessionProtocol(const std::string& url, const BaseRequestData& requestData, Action<const AdPlacementRatio&> success,
                  ProtocolFailure failure);

 private:
  void OnSuccess(const std::string& body) override;

  Action<const AdPlacementRatio&> _success;
};

// Each ad of the answer is listed under its own placement type, whichever slot it came in.
class RequestProtocol : public INetworkProtocol {
 public:
  RequestProtocol(const std::string& url, const BaseRequestData& requestData, Action<const AdTable&> success,
                  ProtocolFailure failure);

 private:
  void OnSuccess(const std::string& body) override;

  Action<const AdTable&> _success;
};

// An event log or, without a log type and data, an impression postback. The answer is only logged.
class AnalyticsProtocol : public INetworkProtocol {
 public:
  AnalyticsProtocol(const std::string& url, const std::string& logType,
                    const std::optional<BaseRequestData>& requestData);

 private:
  void OnSuccess(const std::string& body) override;
  void OnError(const std::string& message) override;
};

// Only a complete, successful download leaves a file.
class DownloadProtocol : public INetworkProtocol {
 public:
  DownloadProtocol(const std::string& url, std::filesystem::path fileNameWithPath, Action<> success,
                   ProtocolFailure failure);

 private:
  void OnSuccess(const std::string& body) override;

  Action<> _success;
};

}  // namespace Kestrel::CrossPromotion
