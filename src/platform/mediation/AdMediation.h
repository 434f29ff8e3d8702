#pragma once

#include <string>

#include "engine/core/Action.h"
#include "engine/core/Math.h"

namespace platform {

enum class MediationFormat { Banner, Rectangle, Interstitial, Rewarded };

// What the mediation service reports about one format. Each event names the ad unit.
struct MediationEvents {
  engine::Event<const std::string&> loaded, loadFailed, displayFailed, hidden, rewardReceived;
};

// The ad-mediation service, which loads and shows ads under unit ids. Every event comes on a later frame.
class IAdMediation {
 public:
  virtual ~IAdMediation() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual engine::Event<>& OnInitialized() = 0;
  virtual MediationEvents& Events(MediationFormat format) = 0;

  // One `loaded` or `loadFailed` follows. A banner is made at the bottom of the screen and a rectangle in its centre.
  virtual void Load(MediationFormat format, const std::string& unit) = 0;
  // A full-screen ad is used up by its show.
  virtual bool IsReady(const std::string& unit) const = 0;
  virtual void Show(MediationFormat format, const std::string& unit) = 0;

  // For banners and rectangles. Positions are screen pixels.
  virtual void Hide(const std::string& unit) = 0;
  virtual void SetPosition(const std::string& unit, engine::Vec2 position) = 0;
  virtual void SetBackgroundColor(const std::string& unit, const engine::Color& color) = 0;
  virtual engine::Rect BannerLayout(const std::string& unit) const = 0;
  // In density-independent units.
  virtual float AdaptiveBannerHeight() const = 0;
};

// On the desktop it shows drawn sample ads. The setting "mediation.outcome" is Fill, NoFill, DisplayFailure or
// EarlyClose.
IAdMediation& AdMediation();

// The header-bidding service only wants to know the game's store page.
class IHeaderBidding {
 public:
  virtual ~IHeaderBidding() = default;
  virtual void SetApplicationInfo(const std::string& storeUrl) = 0;
};

IHeaderBidding& HeaderBidding();

}  // namespace platform
