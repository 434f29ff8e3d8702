/*
 * Presents several ad sources as one, ordered by descending weight. Queries ask the sources
 * directly, while Show, LoadAd and CloseAds go through the format's CombinedAdvertisement, which
 * walks the same list. Initialize and Register reach just the sources already added, so AddService
 * belongs before both.
 */
#include "ads/layer/CombinedAdvertisementsService.h"

#include <algorithm>
#include <stdexcept>

namespace Kestrel::Ads {

bool CombinedAdvertisementsService::AnySource(auto test) const {
  return std::ranges::any_of(_advertisementsServices, [&](const auto& source) { return test(*source.Service); });
}

void CombinedAdvertisementsService::AddService(int weight, std::shared_ptr<IAdvertisementsService> service) {
  _advertisementsServices.push_back({weight, std::move(service)});
  // The stable sort keeps sources of equal weight in the order they were added. Pending requests
  // hold an index into this list, so reordering it would change which source they ask next.
  std::ranges::stable_sort(_advertisementsServices, std::greater(), &CombinedAdvertisementServiceInfo::Weight);
}

void CombinedAdvertisementsService::Initialize() {
  for (const auto& source : _advertisementsServices) source.Service->Initialize();
}

void CombinedAdvertisementsService::Register(AdType adType, const std::string& adUnit) {
  // Sources come first because the entry's Initialize below starts loading through their units.
  for (const auto& source : _advertisementsServices) source.Service->Register(adType, adUnit);
  // With an empty unit id the sources still get the call, but no entry is made, so Show answers
  // false.
  if (adType == AdType::None || adUnit.empty() || _adsTable.contains(adType)) return;
  if (EnumName(adType).empty()) return Log::Error("There is no type for {}!", static_cast<int>(adType));
  // The entry is built inside the map because it registers its own address with events and map
  // nodes do not move.
  _adsTable.try_emplace(adType, _advertisementsServices).first->second.Initialize(adType);
}

void CombinedAdvertisementsService::Show(AdType adType, ResultCallback resultCallback, const AdEventData& adEventData) {
  // Interstitial and reward block each other and themselves until answered; banners and rectangles
  // skip this test.
  const bool screenIsTaken = IsFullScreen(adType) && (IsAdPending(AdType::Interstitial) || IsAdPending(AdType::Reward));
  if (screenIsTaken || !IsAvailable() || !_adsTable.contains(adType)) return resultCallback(false, false, adType);
  _adsTable.at(adType).Show(std::move(resultCallback), adEventData);
}

void CombinedAdvertisementsService::LoadAd(AdType adType) {
  if (_adsTable.contains(adType)) _adsTable.at(adType).LoadAd();
}

void CombinedAdvertisementsService::CloseAds(AdType adType) {
  if (_adsTable.contains(adType)) _adsTable.at(adType).Close();
}

bool CombinedAdvertisementsService::IsAdPending(AdType adType) const {
  return _adsTable.contains(adType) && _adsTable.at(adType).IsPending();
}

bool CombinedAdvertisementsService::IsAvailable() const {
  return AnySource([](const auto& source) { return source.IsAvailable(); });
}

bool CombinedAdvertisementsService::IsAdReady(AdType adType) const {
  return AnySource([&](const auto& source) { return source.IsAdReady(adType); });
}

bool CombinedAdvertisementsService::IsAdsShowing(AdType adType) const {
  return AnySource([&](const auto& source) { return source.IsAdsShowing(adType); });
}

DateTime CombinedAdvertisementsService::GetWatchedTime(AdType) const {
  throw std::logic_error("The combined service does not implement GetWatchedTime.");
}

Rect CombinedAdvertisementsService::GetBannerSize() const {
  for (const auto& source : _advertisementsServices) {
    if (source.Service->IsAdsShowing(AdType::Banner)) return source.Service->GetBannerSize();
  }
  return {};
}

}  // namespace Kestrel::Ads
