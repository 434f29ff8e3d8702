#pragma once

#include "ads/AdsEventType.h"
#include "analytics/AppEventTypes.h"
#include "frame/InjectableBehaviour.h"

namespace Fizzgrove {

class IPartyTimeManager;

// A button that shows one of party time's ads. The manager hears of the watched ad by itself and gives the points.
class PartyTimeAdButton : public InjectableBehaviour {
 public:
  void Awake() override;

  // The callback hears whether the ad was watched, and its place.
  void Initialize(Action<bool, AdsEventType> watchedAdCallback) { _watchedAdCallback = std::move(watchedAdCallback); }
  virtual void UpdateUI() { Get<Button>()->SetInteractable(IsAvailable()); }
  void OnRewardAdButtonClicked();

 protected:
  PartyTimeAdButton(AdsEventType place, AdAccessedBy access) : place_(place), access_(access) {}

  virtual bool IsAvailable() const = 0;

  Inject<IPartyTimeManager> _partyTimeManager;

 private:
  void OnAdClosed(bool watched);

  AdsEventType place_;
  AdAccessedBy access_;
  Action<bool, AdsEventType> _watchedAdCallback;
};

// Gives a first point to a player who keeps losing.
class PartyTimeFreePointAdButton : public PartyTimeAdButton {
 public:
  PartyTimeFreePointAdButton()
      : PartyTimeAdButton(AdsEventType::PartyTimeFreePoint, AdAccessedBy::PartyTimeFreePoint) {}

 private:
  bool IsAvailable() const override;
};

// Brings back a lost streak, and shows how often that can still be done today.
class PartyTimeKeepPointAdButton : public PartyTimeAdButton {
 public:
  PartyTimeKeepPointAdButton()
      : PartyTimeAdButton(AdsEventType::PartyTimeKeepPoint, AdAccessedBy::PartyTimeKeepPoint) {}

  void UpdateUI() override;

 private:
  bool IsAvailable() const override;
};

}  // namespace Fizzgrove
