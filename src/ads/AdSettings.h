#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/AdsEventType.h"
#include "ads/layer/AdType.h"
#include "frame/Prelude.h"

// The keys, unit ids and addresses of the ad services, all read from the settings.
namespace Fizzgrove {

class QVMediationSdkSettings {
 public:
  static std::string MediationSdkKey() { return AdNetworkData("sdkKey"); }
  static std::string InterstitialAdUnitId() { return AdNetworkData("interstitialAdUnitId"); }
  static std::string RewardedAdUnitId() { return AdNetworkData("rewardedAdUnitId"); }
  static std::string BannerAdUnitId() { return AdNetworkData("bannerAdUnitId"); }
  static std::string MRECAdUnitId() { return AdNetworkData("mRectAdUnitId"); }

 private:
  static std::string AdNetworkData(const std::string& name) {
    return Settings::Text("mediation.adNetworkData." + name);
  }
};

class QVAdSettingUtils {
 public:
  // One of the values of QVMediationSdkSettings by its name; nothing for another name.
  static std::optional<std::string> GetPropertyFromMediationSettings(std::string_view name);
};

// The key of the cross-promotion service for the store that this build is made for.
class KestrelCrossPromotionKeys {
 public:
  static std::string GetLiveKey();
  static std::string GetKey() { return GetLiveKey(); }
};

// Tells the header-bidding service the game's store page.
class AdHeaderBiddingSetUp {
 public:
  static void Initialize();
};

// A list of which format each place asks for. The ads manager does not consult it.
struct AdsEventTypeConfig {
  struct AdsEventTypeData {
    Fizzgrove::AdsEventType AdsEventType = {};
    Kestrel::Ads::AdType AdType = {};

    void Describe(JsonFields& field) { field("AdsEventType", AdsEventType)("AdType", AdType); }
  };

  Kestrel::Ads::AdType GetAdType(AdsEventType adsEventType) const;
  void Describe(JsonFields& field) { field("_adsEventTypeDataList", _adsEventTypeDataList); }

  std::vector<AdsEventTypeData> _adsEventTypeDataList;
};

}  // namespace Fizzgrove
