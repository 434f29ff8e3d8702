#pragma once

#include <optional>

#include "ads/crosspromotion/CrossPromotionCallbacks.h"
#include "ads/crosspromotion/protocol/Protocols.h"

namespace Kestrel::CrossPromotion {

class CrossPromotionUI;
struct InitializationContainer;

// Loads, shows and closes the ads of one type.
class ICrossPromotionAdController : public Object {
 public:
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show(const std::optional<AdPlacementRatio>& adPlacementRatio) = 0;
  virtual bool IsShowing() const = 0;
  virtual void Close() = 0;
};

// Takes the calls for a type that has no ads.
class CrossPromotionDefaultController : public ICrossPromotionAdController {
 public:
  void Load() override { Refuse("Load"); }
  bool IsLoaded() const override { return false; }
  void Show(const std::optional<AdPlacementRatio>&) override { Refuse("Show"); }
  bool IsShowing() const override { return false; }
  void Close() override { Refuse("Close"); }

 private:
  static void Refuse(std::string_view operation);
};

// What the three real types share: one request at a time, the load of its resource, the placement dice and the events.
// Nothing is retried; the caller decides when to load again.
class CrossPromotionAdController : public ICrossPromotionAdController {
 public:
  void Load() override;
  bool IsLoaded() const override;
  void Show(const std::optional<AdPlacementRatio>& adPlacementRatio) override;

 protected:
  CrossPromotionAdController(InitializationContainer& parts, AdType adType);

  // Called with a loaded ad that is not on screen.
  virtual void ShowInternal() = 0;

  void SendRequestProtocol();
  // Logs the impression and hands the held ad to the views.
  void Present(Action<> onFinished);
  bool ViewsShow(const AdInfoPtr& adInfo) const;
  CrossPromotionUI& Views() const;
  void InvokeAdDisplayFinishedEvent(AdInfoPtr adInfo);
  void InvokeAdDisplayClosedEvent(AdInfoPtr adInfo);

  InitializationContainer& _parts;
  const AdType _adType;
  AdInfoPtr _adInfo;           // The one received last.
  bool _isRequesting = false;  // Until its resource has loaded too.

 private:
  bool RollDiceToShow(const AdPlacementRatio& ratio);
  void OnAnswer(const AdTable& ads);
  void OnResourceLoaded();
  void OnResourceFailed(const AdErrorInfo& error);
  void FailLoad(AdErrorType errorType, const std::string& message);
  void InvokeAdLoadedEvent();
  void InvokeAdFallbackEvent();
  void LogStep(std::string_view step, std::string_view details = {}) const;

  AdEvents _events;
  Random _dice;
};

// Keeps a banner on screen and replaces it on a timer. A closed banner is kept and can be shown again.
class CrossPromotionBannerController : public CrossPromotionAdController {
 public:
  explicit CrossPromotionBannerController(InitializationContainer& parts)
      : CrossPromotionAdController(parts, AdType::Banner) {}

  bool IsShowing() const override { return ViewsShow(_displayedAdInfo); }
  void Close() override;

 private:
  void ShowInternal() override;
  void OnDisplayed();
  Routine RefreshBanner();

  AdInfoPtr _displayedAdInfo;
  RoutineHandle _refreshing;
  float _refreshTimer = 0;  // Seconds; it counts on where a closed banner left it.
};

// An ad is shown once: closing it deletes its file and requests the next.
class CrossPromotionFullScreenController : public CrossPromotionAdController {
 public:
  bool IsShowing() const override { return ViewsShow(_adInfo); }
  void Close() override;

 protected:
  using CrossPromotionAdController::CrossPromotionAdController;

 private:
  void ShowInternal() override;
};

class CrossPromotionInterstitialController : public CrossPromotionFullScreenController {
 public:
  explicit CrossPromotionInterstitialController(InitializationContainer& parts)
      : CrossPromotionFullScreenController(parts, AdType::Interstitial) {}
};

class CrossPromotionRewardController : public CrossPromotionFullScreenController {
 public:
  explicit CrossPromotionRewardController(InitializationContainer& parts)
      : CrossPromotionFullScreenController(parts, AdType::Reward) {}
};

}  // namespace Kestrel::CrossPromotion
