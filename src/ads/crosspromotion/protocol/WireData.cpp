#include "ads/crosspromotion/protocol/WireData.h"

#include <fmt/format.h>

#include "ads/crosspromotion/CrossPromotionConfig.h"
#include "frame/GlobalSetting.h"
#include "net/WireRecord.h"

namespace Kestrel::CrossPromotion {
namespace {

using Fizzgrove::kMostAddressBytes;
using Fizzgrove::kMostNameBytes;

constexpr std::string_view kAdSource = "cross-promotion ad";

// At most four decimals, halves to even, and no trailing zeros.
std::string ShortNumber(float number) {
  constexpr double kScale = 10'000;
  const double rounded = std::nearbyint(number * kScale) / kScale;
  return fmt::format("{:.10g}", rounded == 0 ? 0 : rounded);
}

void WriteAll(JsonFields& field, HttpFields texts) {
  for (auto& [name, text] : texts) field(name, text);
}

const HttpFields& DeviceFields() {
  static const HttpFields fields = {
      {"device_model", Application::DeviceModel()},
      {"os_version", Application::OperatingSystem()},
      {"app_version", Fizzgrove::GlobalSetting::ConfigData.AppVersion},
      {"sdk_version", CrossPromotionConfig::SdkVersion},
      {"screen_width", std::to_string(Screen::Width())},
      {"screen_height", std::to_string(Screen::Height())},
      {"timezone_offset_minutes", std::to_string(std::lrint(Clock::UtcOffset().TotalMinutes()))}};
  return fields;
}

}  // namespace

void ClickParameters::Describe(JsonFields& field) {
  WriteAll(field, {{"playback_time", ShortNumber(playbackSeconds)},
                   {"screen_rx", ShortNumber(onScreen.x)},
                   {"screen_ry", ShortNumber(onScreen.y)},
                   {"media_rx", ShortNumber(onMedia.x)},
                   {"media_ry", ShortNumber(onMedia.y)}});
}

BaseRequestData BaseRequestData::Masked() const {
  BaseRequestData masked = *this;
  masked.key = masked.user_id = "MASKED";
  return masked;
}

void BaseRequestData::Describe(JsonFields& field) {
  WriteAll(field, DeviceFields());
  field("key", key)("user_id", user_id)("ad_type", ad_type)("ad_id", ad_id)("params", params);
}

void SessionResultData::Ratios::Describe(JsonFields& field) {
  field("banner_placement_ratio", BannerRatio);
  field("interstitial_placement_ratio", InterstitialRatio);
  field("reward_placement_ratio", RewardRatio);
}

// Percentages. Beyond the ends they would act as the ends do; held there, they are logged.
void SessionResultData::Ratios::CheckBounds() {
  for (auto [field, ratio] : {std::pair{"banner_placement_ratio", &BannerRatio},
                              {"interstitial_placement_ratio", &InterstitialRatio},
                              {"reward_placement_ratio", &RewardRatio}})
    *ratio = Bounded("cross-promotion session", field, *ratio, {0, 100});
}

void RequestResultData::AdData::Describe(JsonFields& field) {
  std::string placement;
  std::string resourceType;
  int muted = 0;
  field("ad_id", Id)("destination_app_name", DestinationName)("landing_type", LandingType);
  field("landing_destination", LadingDestination)("impression_postback", ImpressionPostbackUrl);
  field("placement_type", placement)("skippable_after", SkippableTime)("start_as_muted", muted);
  field("resource_type", resourceType)("resource_url", ResourceUrl);
  if (field.IsReading()) {
    // The two words only pick a type.
    Fizzgrove::CheckedFields list{kAdSource};
    list.Text("placement_type", placement, kMostNameBytes);
    list.Text("resource_type", resourceType, kMostNameBytes);
  }
  PlacementType = AdTypeUtils::ToAdType(placement);
  ResourceType = AdResourceTypeUtils::ToAdResourceType(resourceType);
  StartAsMute = muted == 1;
}

void RequestResultData::AdData::CheckBounds() {
  Fizzgrove::CheckedFields list{kAdSource};
  // The promoted game's name and the kind of its landing, for the log and the views.
  list.Text("destination_app_name", DestinationName, kMostNameBytes);
  list.Text("landing_type", LandingType, kMostNameBytes);
  list.Text("landing_destination", LadingDestination, kMostAddressBytes);
  list.Text("impression_postback", ImpressionPostbackUrl, kMostAddressBytes);
  // Its last part names the cached file, which CrossPromotionResources::FileOf holds to a plain name in the folder.
  list.Text("resource_url", ResourceUrl, kMostAddressBytes);
  // The wait before a skip, or between two banners, is a day at most.
  list.Number("skippable_after", SkippableTime, {0, 86'400});
}

}  // namespace Kestrel::CrossPromotion
