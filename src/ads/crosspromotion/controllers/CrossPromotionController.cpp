/*
 * Builds the ad controllers over one shared set of parts and runs the session exchange that makes
 * the instance ready. The parts come first because the controllers, the views and the request all
 * draw on them. Initialize leaves the answered ratios in AdPlacementRatio, which Show later hands
 * to the controller that Of picks.
 */
#include "ads/crosspromotion/controllers/CrossPromotionController.h"

#include "ads/crosspromotion/CrossPromotionLog.h"

namespace Kestrel::CrossPromotion {

CrossPromotionController::CrossPromotionController(const InstanceOptions& options,
                                                   CrossPromotionInternalCallbacks& callbacks)
    : _parts(options, callbacks) {
  _parts.Resources.ClearAllResources();
  _adControllers[AdType::None] = std::make_unique<CrossPromotionDefaultController>();
  _adControllers[AdType::Banner] = std::make_unique<CrossPromotionBannerController>(_parts);
  _adControllers[AdType::Interstitial] = std::make_unique<CrossPromotionInterstitialController>(_parts);
  _adControllers[AdType::Reward] = std::make_unique<CrossPromotionRewardController>(_parts);
  _parts.DataController.CreateUI(*this, _parts.Analytics);
}

void CrossPromotionController::Initialize() {
  if (IsInitialized()) return CrossPromotionLog::Error("[KCrossPromotion.Controller] Already initialized");
  // Ends without an event when there is no config or a request is under way. A failed request is
  // no longer sending, so a later call may try again.
  if (!_parts.DataController.GetConfig() || (_session && _session->IsSending())) return;
  const auto onAnswer = [this](const CrossPromotion::AdPlacementRatio& ratio) {
    // Stored before the event, so that a listener already finds IsInitialized true.
    AdPlacementRatio = ratio;
    _parts.InternalCallbacks.OnInitializedEvent();
  };
  const auto onFailure = [this](const ErrorInfo& error) { _parts.InternalCallbacks.OnInitializeFailedEvent(error); };
  _session = _parts.Networks.SendSessionProtocol({this, onAnswer}, {this, onFailure});
}

ICrossPromotionAdController& CrossPromotionController::Of(AdType adType) const {
  // A type without an entry gets the None controller, which the constructor adds, so at() finds
  // its key.
  return *_adControllers.at(_adControllers.contains(adType) ? adType : AdType::None);
}

}  // namespace Kestrel::CrossPromotion
