#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ads/layer/IAdvertisementsService.h"

namespace Kestrel::Ads {

struct CombinedAdvertisementServiceInfo {
  int Weight = 0;
  std::shared_ptr<IAdvertisementsService> Service;
};

// One format across all sources. A request goes to the first source and moves on each time one has nothing to show. Its
// caller is answered exactly once.
class CombinedAdvertisement : public Object {
 public:
  using Sources = std::vector<CombinedAdvertisementServiceInfo>;

  explicit CombinedAdvertisement(const Sources& sources) : _advertisementsServices(sources) {}

  void Initialize(AdType adType);
  // A banner or rectangle replaces the one that is on screen or still loading.
  void Show(ResultCallback resultCallback, const AdEventData& adEventData);
  void LoadAd();
  // A request that is still waiting is answered false.
  void Close();
  bool IsPending() const { return _fallbackInfo.has_value(); }

 private:
  // The request that has not been answered yet.
  struct CrossPromotionFallbackInfo {
    int serial = 0;
    ResultCallback resultCallback;
    AdEventData adEventData;
    std::size_t serviceIndex = 0;
  };

  void AskCurrentSource();
  void OnFallback();
  void Finish(bool success, bool canceled);

  const Sources& _advertisementsServices;
  AdType _adType = AdType::None;
  std::optional<CrossPromotionFallbackInfo> _fallbackInfo;
  int _lastSerial = 0;
};

}  // namespace Kestrel::Ads
