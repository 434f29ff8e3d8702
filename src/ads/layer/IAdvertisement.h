#pragma once

#include <any>
#include <string>

#include "ads/layer/AdType.h"
#include "frame/Prelude.h"

namespace Kestrel::Ads {

// Receives (success, canceled, format), at most once for each show request.
using ResultCallback = Action<bool, bool, AdType>;
// Passed through to the unit. Only the medium rectangle reads it.
using AdEventData = std::any;

// One ad format on one network.
class IAdvertisement : public Object {
 public:
  // Subscribes to the network's events and, for most units, starts the first load.
  virtual void Initialize(Ads::AdType adType, const std::string& adUnit) {
    AdType = adType;
    AdUnitId = adUnit;
  }
  virtual void Show(ResultCallback resultCallback, const AdEventData& adEventData) = 0;
  virtual bool IsAdReady() const = 0;
  // Starts a load unless one is under way.
  virtual void LoadAd() = 0;
  // Takes a banner or rectangle off the screen. Full-screen units throw.
  virtual void Close() = 0;
  // Whether a show request is in progress.
  virtual bool IsRunning() const = 0;
  virtual bool IsShowing() const = 0;
  // For a full-screen unit, when its last show began. Local time.
  virtual DateTime GetWatchedTime() const { return Clock::Now(); }

  Ads::AdType AdType = Ads::AdType::None;
  std::string AdUnitId;
};

}  // namespace Kestrel::Ads
