#pragma once

#include "frame/InjectableBehaviour.h"

namespace Fizzgrove {

class IGameEventManager;
struct NoAdsActivatedEvent;

// Offers the removal of ads until the player owns it.
class IconAdFreePack : public InjectableBehaviour {
 public:
  // Opens the offer, or its hidden pack when that is due. False when neither could be opened.
  static bool OpenOffer(bool openedByInterstitialAds, Action<> onClosed = {});

  void UpdateUI();
  void OnActivePopup() { OpenOffer(false); }
  void OnNoAdsActivated(const NoAdsActivatedEvent&) { UpdateUI(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Inject<IGameEventManager> _gameEventManager;
};

}  // namespace Fizzgrove
