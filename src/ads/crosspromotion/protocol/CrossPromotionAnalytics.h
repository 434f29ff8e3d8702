#pragma once

#include "ads/crosspromotion/protocol/CrossPromotionNetworks.h"

namespace Kestrel::CrossPromotion {

// Tells the service what became of its ads. Each event is sent once and never retried.
class CrossPromotionAnalytics {
 public:
  explicit CrossPromotionAnalytics(CrossPromotionNetworks& networks) : _networks(networks) {}

  void LogAdLoaded(int adId) { _networks.SendAnalyticsProtocol("loaded", adId); }
  void LogAdImpression(int adId) { _networks.SendAnalyticsProtocol("impression", adId); }
  void LogAdImpressionPostback(const std::string& url) { _networks.SendAnalyticsProtocol(url); }
  void LogAdSkip(int adId) { _networks.SendAnalyticsProtocol("skip", adId); }
  void LogAdFinish(int adId) { _networks.SendAnalyticsProtocol("finish", adId); }
  void LogAdClick(int adId, const ClickParameters& click) { _networks.SendAnalyticsProtocol("click", adId, click); }

 private:
  CrossPromotionNetworks& _networks;
};

}  // namespace Kestrel::CrossPromotion
