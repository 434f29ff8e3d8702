/*
 * Turns each kind of call into a protocol object, sends it and keeps it alive until it has ended.
 * The public methods fill in the address and data, then all pass through Send, which sets the
 * time-out and stores the object in _protocols. That list is the owner; a caller of
 * SendSessionProtocol gets only a Ref to watch the request with.
 */
#include "ads/crosspromotion/protocol/CrossPromotionNetworks.h"

#include "ads/crosspromotion/CrossPromotionDataController.h"
#include "frame/services/IUserInformation.h"

namespace Kestrel::CrossPromotion {

BaseRequestData CrossPromotionNetworks::RequestData() const { return {_dataController.GetAdKey(), _user.UserId}; }

Ref<INetworkProtocol> CrossPromotionNetworks::Send(std::shared_ptr<INetworkProtocol> protocol) {
  // Ended requests are dropped here and not when they end, so the list holds the last ones until
  // the next call. This may drop the very request whose callback is making this call.
  std::erase_if(_protocols, [](const auto& earlier) { return !earlier->IsSending(); });
  // A config must be present before any request, downloads and postbacks included, because value()
  // throws on an empty optional.
  protocol->Send(_dataController.GetConfig().value().NetworkTimeOut);
  return _protocols.emplace_back(std::move(protocol)).get();
}

Ref<INetworkProtocol> CrossPromotionNetworks::SendSessionProtocol(Action<const AdPlacementRatio&> success,
                                                                  ProtocolFailure failure) {
  return Send(std::make_shared<SessionProtocol>(_dataController.GetUrl(), RequestData(), success, failure));
}

void CrossPromotionNetworks::SendRequestProtocol(AdType adType, Action<const AdTable&> success,
                                                 ProtocolFailure failure) {
  BaseRequestData data = RequestData();
  // The service takes a list of types; this asks for one.
  data.ad_type = AdTypeUtils::ToArrayString({adType});
  Send(std::make_shared<RequestProtocol>(_dataController.GetUrl(), data, success, failure));
}

void CrossPromotionNetworks::SendDownloadProtocol(const std::string& url, const std::filesystem::path& file,
                                                  Action<> success, ProtocolFailure failure) {
  // The resource's address is used as it is, without the key, user or device fields.
  Send(std::make_shared<DownloadProtocol>(url, file, success, failure));
}

void CrossPromotionNetworks::SendAnalyticsProtocol(const std::string& logType, int adId,
                                                   const std::optional<ClickParameters>& parameters) {
  BaseRequestData data = RequestData();
  data.ad_id = std::to_string(adId);
  data.params = parameters;
  Send(std::make_shared<AnalyticsProtocol>(_dataController.GetUrl(), logType, data));
}

void CrossPromotionNetworks::SendAnalyticsProtocol(const std::string& url) {
  // No request data is passed, so a postback carries neither key nor user.
  Send(std::make_shared<AnalyticsProtocol>(url, "", std::nullopt));
}

}  // namespace Kestrel::CrossPromotion
