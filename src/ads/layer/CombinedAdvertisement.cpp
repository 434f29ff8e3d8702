#include "ads/layer/CombinedAdvertisement.h"

#include "ads/layer/promotion/PromotionEvents.h"

namespace Kestrel::Ads {

void CombinedAdvertisement::Initialize(AdType adType) {
  _adType = adType;
  // The cross-promotion service declines a show through an event, which its unit has heard first.
  if (adType != AdType::MREC) PromotionEvents(adType).fallback.Add({this, &CombinedAdvertisement::OnFallback});
  LoadAd();
}

void CombinedAdvertisement::Show(ResultCallback resultCallback, const AdEventData& adEventData) {
  if (!IsFullScreen(_adType)) Close();
  if (IsPending()) return resultCallback(false, false, _adType);
  _fallbackInfo = {++_lastSerial, std::move(resultCallback), adEventData};
  AskCurrentSource();
}

void CombinedAdvertisement::AskCurrentSource() {
  const CrossPromotionFallbackInfo request = *_fallbackInfo;
  if (request.serviceIndex >= _advertisementsServices.size()) return Finish(false, false);
  const auto onResult = [this, serial = request.serial](bool success, bool canceled, AdType) {
    if (_fallbackInfo && _fallbackInfo->serial == serial) Finish(success, canceled);
  };
  _advertisementsServices[request.serviceIndex].Service->Show(
      _adType, {this, onResult}, {this, &CombinedAdvertisement::OnFallback}, request.adEventData);
}

void CombinedAdvertisement::OnFallback() {
  if (!_fallbackInfo) return;
  ++_fallbackInfo->serviceIndex;
  AskCurrentSource();
}

// The request is dropped before its caller hears of it, so that the caller may ask again at once.
void CombinedAdvertisement::Finish(bool success, bool canceled) {
  std::exchange(_fallbackInfo, std::nullopt)->resultCallback.Answer("ad", success, canceled, _adType);
}

void CombinedAdvertisement::LoadAd() {
  for (const auto& source : _advertisementsServices) source.Service->LoadAd(_adType);
}

void CombinedAdvertisement::Close() {
  for (const auto& source : _advertisementsServices) source.Service->CloseAds(_adType);
  if (IsPending()) Finish(false, false);
}

}  // namespace Kestrel::Ads
