#pragma once

#include "ads/crosspromotion/CrossPromotionCallbacks.h"
#include "ads/crosspromotion/CrossPromotionDataController.h"
#include "ads/crosspromotion/protocol/CrossPromotionAnalytics.h"
#include "ads/crosspromotion/protocol/CrossPromotionNetworks.h"
#include "ads/crosspromotion/resources/CrossPromotionResources.h"
#include "frame/services/IUserInformation.h"

namespace Kestrel::CrossPromotion {

struct InstanceOptions {
  std::string adKey;
  bool debugMode = false;                                  // Talks to the test host.
  std::shared_ptr<Fizzgrove::IUserInformation> user = {};  // A random one when empty.
  std::string cacheSuffix = {};  // Keeps a second instance out of the first one's cache folder.
};

// The parts of one instance of the service, which all its controllers share.
struct InitializationContainer {
  InitializationContainer(const InstanceOptions& options, CrossPromotionInternalCallbacks& callbacks)
      : UserInformation(options.user ? options.user
                                     : std::make_shared<Fizzgrove::UserInformation>(Random::Services().Guid(), "")),
        DataController(options.adKey, options.debugMode),
        Networks(DataController, *UserInformation),
        Resources(Networks, DataController, options.cacheSuffix),
        Analytics(Networks),
        InternalCallbacks(callbacks) {}

  std::shared_ptr<Fizzgrove::IUserInformation> UserInformation;
  CrossPromotionDataController DataController;
  CrossPromotionNetworks Networks;
  CrossPromotionResources Resources;
  CrossPromotionAnalytics Analytics;
  CrossPromotionInternalCallbacks& InternalCallbacks;
};

}  // namespace Kestrel::CrossPromotion
