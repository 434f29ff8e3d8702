/*
 * Keeps one ad unit per format and routes calls to it, so that a concrete source mainly supplies
 * CreateUnit, its set-up and its availability. Register must come before the other calls have an
 * effect: without a unit, queries return false, loading and closing do nothing, and Show takes the
 * fallback path.
 */
#include "ads/layer/AdvertisementsService.h"

namespace Kestrel::Ads {

IAdvertisement* AdvertisementsService::FindUnit(AdType adType) const {
  const auto found = _adsTable.find(adType);
  return found == _adsTable.end() ? nullptr : found->second.get();
}

void AdvertisementsService::Register(AdType adType, const std::string& adUnit) {
  if (FindUnit(adType)) return;
  std::unique_ptr<IAdvertisement> unit = CreateUnit(adType, adUnit);
  if (!unit) return;
  // The unit enters the table only after Initialize returns, so FindUnit gives null for this
  // format until then.
  unit->Initialize(adType, adUnit);
  _adsTable[adType] = std::move(unit);
}

std::unique_ptr<IAdvertisement> AdvertisementsService::RefuseUnit(AdType adType, const std::string& adUnit) {
  Log::Error("There is no type for {}!\nadUnit : {}", EnumName(adType), adUnit);
  return nullptr;
}

void AdvertisementsService::Show(AdType adType, ResultCallback resultCallback, Action<> fallbackCallback,
                                 const AdEventData& adEventData) {
  if (IAdvertisement* unit = FindUnit(adType); unit && IsAvailable()) {
    // The fallback is not handed to the unit, so from here on the unit reports through the result
    // callback alone.
    unit->Show(std::move(resultCallback), adEventData);
  } else if (fallbackCallback) {
    fallbackCallback();
  } else {
    resultCallback(false, false, adType);
  }
}

bool AdvertisementsService::IsAdReady(AdType adType) const {
  const IAdvertisement* unit = FindUnit(adType);
  return unit && unit->IsAdReady();
}

void AdvertisementsService::LoadAd(AdType adType) {
  if (IAdvertisement* unit = FindUnit(adType)) unit->LoadAd();
}

void AdvertisementsService::CloseAds(AdType adType) {
  // Closing an idle unit is a no-op. A running full-screen unit throws from Close.
  if (IAdvertisement* unit = FindUnit(adType); unit && unit->IsRunning()) unit->Close();
}

bool AdvertisementsService::IsAdsShowing(AdType adType) const {
  const IAdvertisement* unit = FindUnit(adType);
  return unit && unit->IsShowing();
}

DateTime AdvertisementsService::GetWatchedTime(AdType adType) const {
  const IAdvertisement* unit = FindUnit(adType);
  // Without a unit the answer is the current time, as if an ad had just been watched.
  return unit ? unit->GetWatchedTime() : Clock::Now();
}

}  // namespace Kestrel::Ads
