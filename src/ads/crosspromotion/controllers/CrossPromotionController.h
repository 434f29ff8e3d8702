#pragma once

#include <map>
#include <optional>

#include "ads/crosspromotion/InitializationContainer.h"
#include "ads/crosspromotion/controllers/AdControllers.h"
#include "ads/crosspromotion/controllers/ICrossPromotionController.h"

namespace Kestrel::CrossPromotion {

// The core of one instance of the service. It owns the parts, starts with an empty cache and fresh views, opens the
// session, and passes each call to the controller of its ad type.
class CrossPromotionController : public Object, public ICrossPromotionController {
 public:
  CrossPromotionController(const InstanceOptions& options, CrossPromotionInternalCallbacks& callbacks);

  void Initialize() override;
  bool IsInitialized() const override { return _parts.DataController.GetConfig() && AdPlacementRatio; }
  void Load(AdType adType) override { Of(adType).Load(); }
  bool IsLoaded(AdType adType) const override { return Of(adType).IsLoaded(); }
  void Show(AdType adType) override { Of(adType).Show(AdPlacementRatio); }
  bool IsShowing(AdType adType) const override { return Of(adType).IsShowing(); }
  void Close(AdType adType) override { Of(adType).Close(); }

  InitializationContainer& Parts() { return _parts; }

  // Empty until the session request has been answered.
  std::optional<CrossPromotion::AdPlacementRatio> AdPlacementRatio;

 private:
  ICrossPromotionAdController& Of(AdType adType) const;

  InitializationContainer _parts;
  std::map<AdType, std::unique_ptr<ICrossPromotionAdController>> _adControllers;
  Ref<INetworkProtocol> _session;
};

}  // namespace Kestrel::CrossPromotion
