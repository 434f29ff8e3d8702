/*
 * Decides whether an interstitial may appear at a level start or level quit, and keeps the
 * counters behind that decision up to date. Each query turns the event type into an
 * InterstitialAdType, fetches that place's group from the data manager and leaves the verdict to
 * the group. Counting runs only between Initialize and Dispose, while the click handler is
 * registered.
 */
#include "ads/interstitial/InterstitialAdConditionManager.h"

#include "ads/interstitial/InterstitialAdsConditionDataGroup.h"
#include "analytics/AttributionManager.h"
#include "frame/IGameEventManager.h"

namespace Fizzgrove {
namespace {

// Other event types become None.
InterstitialAdType ConvertFromAdsEventData(AdsEventType adsEventType) {
  if (adsEventType == AdsEventType::LevelStart) return InterstitialAdType::LevelStart;
  return adsEventType == AdsEventType::LevelQuit ? InterstitialAdType::LevelQuit : InterstitialAdType::None;
}

}  // namespace

void InterstitialAdConditionManager::Initialize() {
  _gameEventManager->RegisterEvent(this, &InterstitialAdConditionManager::OnLevelStartButtonClicked);
}

void InterstitialAdConditionManager::Dispose() {
  _gameEventManager->UnregisterEvent(this, &InterstitialAdConditionManager::OnLevelStartButtonClicked);
}

bool InterstitialAdConditionManager::IsAvailable(AdsEventType adsEventType, int level) {
  const auto* group = _dataManager->GetData(ConvertFromAdsEventData(adsEventType));
  // A place without a group never gets an ad.
  return group && group->IsAvailable(level);
}

void InterstitialAdConditionManager::ResetCondition(AdsEventType adsEventType) {
  if (auto* group = _dataManager->GetData(ConvertFromAdsEventData(adsEventType))) group->Reset();
}

void InterstitialAdConditionManager::OnLevelStartButtonClicked(const LevelStartButtonClickedEvent&) {
  AttributionManager::AppEventLog(AttributionLogType::LevelStart);
  auto* group = _dataManager->GetData(InterstitialAdType::LevelStart);
  // The start is logged above even when no group exists or its rows ignore play counts.
  if (group && group->NeedToCheckPlayCount) group->AddCurrentPlayCount();
}

}  // namespace Fizzgrove
