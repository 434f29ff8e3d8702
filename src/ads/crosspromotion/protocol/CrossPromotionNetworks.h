#pragma once

#include <memory>
#include <vector>

#include "ads/crosspromotion/protocol/Protocols.h"

namespace Fizzgrove {
class IUserInformation;
}

namespace Kestrel::CrossPromotion {

class CrossPromotionDataController;

// Sends the requests of one instance of the service, with its address, key, user and time-out. It owns them, so those
// under way are cancelled when the instance is discarded.
class CrossPromotionNetworks {
 public:
  CrossPromotionNetworks(const CrossPromotionDataController& dataController, const Fizzgrove::IUserInformation& user)
      : _dataController(dataController), _user(user) {}

  Ref<INetworkProtocol> SendSessionProtocol(Action<const AdPlacementRatio&> success, ProtocolFailure failure);
  void SendRequestProtocol(AdType adType, Action<const AdTable&> success, ProtocolFailure failure);
  void SendDownloadProtocol(const std::string& url, const std::filesystem::path& file, Action<> success,
                            ProtocolFailure failure);
  void SendAnalyticsProtocol(const std::string& logType, int adId,
                             const std::optional<ClickParameters>& parameters = {});
  // An impression postback.
  void SendAnalyticsProtocol(const std::string& url);

 private:
  BaseRequestData RequestData() const;
  Ref<INetworkProtocol> Send(std::shared_ptr<INetworkProtocol> protocol);

  const CrossPromotionDataController& _dataController;
  const Fizzgrove::IUserInformation& _user;
  std::vector<std::shared_ptr<INetworkProtocol>> _protocols;
};

}  // namespace Kestrel::CrossPromotion
