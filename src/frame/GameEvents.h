#pragma once

#include "ads/AdsEventType.h"
#include "ads/layer/AdType.h"
#include "engine/core/Log.h"

// What travels over the event bus. The events of purchases are in shop/PurchaseEvents.h.

namespace Fizzgrove {

struct LevelStartButtonClickedEvent {
  int Level = 0;
};

struct LevelClearEvent {
  int Level = 0;
};

struct LevelFailEvent {
  int Level = 0;
};

struct LevelQuitEvent {
  int Level = 0;
};

struct NoAdsActivatedEvent {};
struct SaleCouponEffectSequenceDoneEvent {};
struct DailyQuestCompleteQuestEvent {};

struct DailyQuestStateChangeEvent {
  DailyQuestStateChangeEvent() { engine::Log::Error("Fired !! DailyQuestStateChangeEvent"); }
};

// A full-screen ad has ended.
struct AdvertisementWatchedEvent {
  bool Success = false;
  bool Canceled = false;
  Kestrel::Ads::AdType AdType = {};
  Fizzgrove::AdsEventType AdsEventType = {};
};

}  // namespace Fizzgrove

namespace Kestrel::GameEvent {

struct ShowBannerEvent {};
struct HideBannerEvent {};
struct BannerLoadedEvent {};

}  // namespace Kestrel::GameEvent
