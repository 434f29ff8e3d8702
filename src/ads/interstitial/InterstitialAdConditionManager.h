/*
 * Declares the manager that answers availability queries from the condition groups and listens for
 * level-start clicks between Initialize and Dispose.
 */
#pragma once

#include "ads/interstitial/IInterstitialAdConditionDataManager.h"
#include "ads/interstitial/IInterstitialAdConditionManager.h"
#include "frame/Prelude.h"

namespace Fizzgrove {

class IGameEventManager;
struct LevelStartButtonClickedEvent;

// Applies the interstitial table to the game's places, and counts level starts for it.
class InterstitialAdConditionManager : public Object,
                                       public IInterstitialAdConditionManager,
                                       public IStartable,
                                       public IDisposable {
 public:
  bool IsAvailable(AdsEventType adsEventType, int level) override;
  // Zeroes the place's play count and restarts its cooldown; a place without a group is ignored.
  void ResetCondition(AdsEventType adsEventType) override;
  void Initialize() override;
  void Dispose() override;

 private:
  void OnLevelStartButtonClicked(const LevelStartButtonClickedEvent& event);

  Inject<IGameEventManager> _gameEventManager;
  // Holds the counters inside its groups; group pointers are fetched anew for each call.
  Inject<IInterstitialAdConditionDataManager> _dataManager;
};

}  // namespace Fizzgrove
