#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "frame/Prelude.h"

// The records that the cross-promotion service and its listeners exchange.
namespace Kestrel::CrossPromotion {

inline namespace Data {
enum class AdType { None, Banner, Interstitial, Reward };
enum class AdResourceType { None, Image, Video };
}  // namespace Data

enum class AdErrorType {
  NetworkError,
  NetworkResultEmpty,
  NetworkResultException,
  NoAdData,
  NoAdResource,
  NotSupportResource,
  ResourceNotPrepared,
  TimeOutVideoPrepare,
};

// To and from the words of the wire. An unknown word gives None.
namespace AdTypeUtils {
std::string ToArrayString(const std::vector<AdType>& adTypes);
AdType ToAdType(std::string_view text);
}  // namespace AdTypeUtils
namespace AdResourceTypeUtils {
AdResourceType ToAdResourceType(std::string_view text);
}

// One ad.
struct AdInfo {
  float RefreshTime() const { return static_cast<float>(SkippableTime); }
  void Describe(JsonFields& field);

  int Id = 0;
  std::string DestinationName;
  std::string LandingType;
  std::string LadingDestination;  // Opened when the ad is tapped.
  std::string ImpressionPostbackUrl;
  AdType PlacementType = AdType::None;
  // Seconds until a full-screen ad may be skipped (0: never), or until a banner is refreshed.
  int SkippableTime = 0;
  bool StartAsMute = false;
  AdResourceType ResourceType = AdResourceType::None;
  std::string ResourceUrl;
};
using AdInfoPtr = std::shared_ptr<const AdInfo>;

// The chance, in percent, that a show of each type is allowed.
struct AdPlacementRatio {
  int Of(AdType adType) const;

  int BannerRatio = 0;
  int InterstitialRatio = 0;
  int RewardRatio = 0;
};

struct ErrorInfo {
  AdErrorType ErrorType = AdErrorType::NetworkError;
  std::string Message;
};

struct AdErrorInfo {
  void Describe(JsonFields& field) { field("AdType", AdType)("ErrorType", ErrorType)("Message", Message); }

  Data::AdType AdType = Data::AdType::None;
  AdErrorType ErrorType = AdErrorType::NetworkError;
  std::string Message;
};

// What an ad shows: the path of its file, or a picture that has been decoded.
using AdResource = std::variant<std::monostate, std::filesystem::path, std::shared_ptr<Sprite>>;
using PreparedCallback = Action<const AdResource&>;
using AdErrorCallback = Action<const AdErrorInfo&>;

}  // namespace Kestrel::CrossPromotion
