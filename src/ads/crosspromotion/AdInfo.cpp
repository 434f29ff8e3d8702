/*
 * Translates ad types and resource types to and from lower-case wire words, names the JSON fields
 * of an ad, and picks the placement ratio for a type. Both directions build their words with
 * WireWord, so they cannot drift apart.
 */
#include "ads/crosspromotion/AdInfo.h"

namespace Kestrel::CrossPromotion {
namespace {

std::string WireWord(auto member) { return Strings::Lower(EnumName(member)); }

template <class Enum>
Enum FromWireWord(std::string_view text, std::initializer_list<Enum> members) {
  // Only the listed members can match, and the text must already be in lower case: "banner" gives
  // Banner, while "Banner" gives None.
  for (const Enum member : members) {
    if (WireWord(member) == text) return member;
  }
  return Enum::None;
}

}  // namespace

// Banner and Reward give "banner,reward"; an empty list gives an empty string.
std::string AdTypeUtils::ToArrayString(const std::vector<AdType>& adTypes) {
  std::vector<std::string> words;
  for (const AdType adType : adTypes) words.push_back(WireWord(adType));
  return Strings::Join(words, ",");
}

AdType AdTypeUtils::ToAdType(std::string_view text) {
  return FromWireWord(text, {AdType::Banner, AdType::Interstitial, AdType::Reward});
}

AdResourceType AdResourceTypeUtils::ToAdResourceType(std::string_view text) {
  return FromWireWord(text, {AdResourceType::Image, AdResourceType::Video});
}

void AdInfo::Describe(JsonFields& field) {
  field("Id", Id)("DestinationName", DestinationName)("LandingType", LandingType);
  field("LadingDestination", LadingDestination)("ImpressionPostbackUrl", ImpressionPostbackUrl);
  field("PlacementType", PlacementType)("SkippableTime", SkippableTime)("StartAsMute", StartAsMute);
  field("ResourceType", ResourceType)("ResourceUrl", ResourceUrl);
}

int AdPlacementRatio::Of(AdType adType) const {
  switch (adType) {
    case AdType::Banner: return BannerRatio;
    case AdType::Interstitial: return InterstitialRatio;
    case AdType::Reward: return RewardRatio;
    // With a ratio of 0 no dice draw from 0 upwards is below it, so None is declined.
    default: return 0;
  }
}

}  // namespace Kestrel::CrossPromotion
