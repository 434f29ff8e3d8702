#pragma once

#include <optional>
#include <string>

#include "ads/crosspromotion/AdInfo.h"

// The requests and answers of the cross-promotion service, as they travel.
namespace Kestrel::CrossPromotion {

// When and where an ad was tapped. Places are fractions of the screen and of the picture, from the bottom left.
struct ClickParameters {
  float playbackSeconds = 0;
  Vec2 onScreen{0};
  Vec2 onMedia{0};

  void Describe(JsonFields& field);
};

// The fields of a session request, to which an ad request adds its type and an event log its ad. Facts about the
// device come first; they are taken once, at the first request of the run.
struct BaseRequestData {
  // The same without the key and the user id, for the log.
  BaseRequestData Masked() const;
  void Describe(JsonFields& field);

  std::string key;
  std::string user_id;
  std::optional<std::string> ad_type = {};
  std::optional<std::string> ad_id = {};
  std::optional<ClickParameters> params = {};
};

struct SessionResultData {
  struct Ratios : AdPlacementRatio {
    void Describe(JsonFields& field);
    void CheckBounds();
  };

  void Describe(JsonFields& field) { field("data", data); }

  std::optional<Ratios> data;
};

struct RequestResultData {
  struct AdData : AdInfo {
    bool IsEmpty() const { return ResourceUrl.empty() && LadingDestination.empty(); }
    void Describe(JsonFields& field);
    // Holds the wait and refuses an entry whose texts are past their bounds, and with it the whole answer, as one that
    // is no JSON.
    void CheckBounds();
  };
  struct Slots {
    void Describe(JsonFields& field) { field("banner", banner)("interstitial", interstitial)("reward", reward); }

    std::optional<AdData> banner, interstitial, reward;
  };

  void Describe(JsonFields& field) { field("data", data); }

  Slots data;
};

}  // namespace Kestrel::CrossPromotion
