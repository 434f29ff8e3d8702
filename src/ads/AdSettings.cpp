/*
 * Picks the settings that the ad services need: a mediation value by its name, the cross-promotion
 * key by store, the store page by platform, and the ad format by the place that asks. Nothing is
 * cached here, so a value is read from the settings at the time of the call.
 */
#include "ads/AdSettings.h"

#include <algorithm>
#include <map>

#include "frame/BurstGameSettings.h"
#include "frame/GlobalSetting.h"
#include "platform/mediation/AdMediation.h"

namespace Fizzgrove {

std::optional<std::string> QVAdSettingUtils::GetPropertyFromMediationSettings(std::string_view name) {
  using Mediation = QVMediationSdkSettings;
  // Holds functions rather than their results, so the table is built once while each lookup still
  // reads the current setting.
  static const std::map<std::string_view, std::string (*)()> kProperties = {
      {"MediationSdkKey", Mediation::MediationSdkKey},
      {"InterstitialAdUnitId", Mediation::InterstitialAdUnitId},
      {"RewardedAdUnitId", Mediation::RewardedAdUnitId},
      {"BannerAdUnitId", Mediation::BannerAdUnitId},
      {"MRECAdUnitId", Mediation::MRECAdUnitId}};
  if (!kProperties.contains(name)) return std::nullopt;
  return kProperties.at(name)();
}

std::string KestrelCrossPromotionKeys::GetLiveKey() {
  switch (GlobalSetting::storeMarket) {
    case StoreMarket::AppStore: return Settings::Text("crossPromotion.appStoreKey");
    case StoreMarket::AmazonStore: return Settings::Text("crossPromotion.amazonStoreKey");
    // Any store other than the two above shares the general key.
    default: return Settings::Text("crossPromotion.key");
  }
}

void AdHeaderBiddingSetUp::Initialize() {
  const bool apple = GlobalSetting::Platform == BuildPlatform::Apple;
  // The store page address ends in the App Store id on Apple and in the bundle name elsewhere.
  const std::string appId = apple ? BurstGameSettings::AppStoreID() : BurstGameSettings::BundleName();
  platform::HeaderBidding().SetApplicationInfo(BurstGameSettings::StoreDetailsURL() + appId);
}

Kestrel::Ads::AdType AdsEventTypeConfig::GetAdType(AdsEventType adsEventType) const {
  // The first entry wins if a place is listed twice, and an unlisted place gives None.
  const auto found = std::ranges::find(_adsEventTypeDataList, adsEventType, &AdsEventTypeData::AdsEventType);
  return found == _adsEventTypeDataList.end() ? Kestrel::Ads::AdType::None : found->AdType;
}

}  // namespace Fizzgrove
