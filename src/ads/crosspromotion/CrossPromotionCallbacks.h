#pragma once

#include "ads/crosspromotion/AdInfo.h"

namespace Kestrel::CrossPromotion {

// The five events of one ad type.
struct AdEvents {
  Event<const AdInfoPtr&>& loaded;
  Event<const AdErrorInfo&>& loadFailed;
  Event<const AdInfoPtr&>& displayFinished;  // A banner has appeared, or a full-screen ad counts as watched.
  Event<const AdInfoPtr&>& displayClosed;    // Null for a full-screen ad, which is forgotten by then.
  Event<>& fallback;                         // A show was declined.
};

// All that one instance of the service announces.
struct CrossPromotionInternalCallbacks {
  // Throws for None.
  AdEvents Of(AdType adType);

  Event<> OnInitializedEvent;
  Event<const ErrorInfo&> OnInitializeFailedEvent;

  Event<const AdInfoPtr&> OnBannerLoadedEvent;
  Event<const AdErrorInfo&> OnBannerLoadFailedEvent;
  Event<const AdInfoPtr&> OnBannerDisplayFinishedEvent;
  Event<const AdInfoPtr&> OnBannerDisplayClosedEvent;
  Event<> OnBannerFallbackEvent;

  Event<const AdInfoPtr&> OnInterstitialLoadedEvent;
  Event<const AdErrorInfo&> OnInterstitialLoadFailedEvent;
  Event<const AdInfoPtr&> OnInterstitialDisplayFinishedEvent;
  Event<const AdInfoPtr&> OnInterstitialDisplayClosedEvent;
  Event<> OnInterstitialFallbackEvent;

  Event<const AdInfoPtr&> OnRewardLoadedEvent;
  Event<const AdErrorInfo&> OnRewardLoadFailedEvent;
  Event<const AdInfoPtr&> OnRewardDisplayFinishedEvent;
  Event<const AdInfoPtr&> OnRewardDisplayClosedEvent;
  Event<> OnRewardFallbackEvent;
};

// The events of the game's own instance.
inline CrossPromotionInternalCallbacks CrossPromotionCallbacks;

}  // namespace Kestrel::CrossPromotion
