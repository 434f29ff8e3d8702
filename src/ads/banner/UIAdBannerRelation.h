#pragma once

#include "frame/IGameEventManager.h"
#include "frame/InjectableBehaviour.h"

namespace Fizzgrove {

class INoAdsManager;

// Lifts one element when it wakes, before any banner is up, and puts it back once a banner has been shown or hidden.
class UIAdBannerRelation : public InjectableBehaviour {
 public:
  void AdsRemove() { ChangePositionY(_originalY); }

  void Awake() override;
  void OnDestroy() override { DeleteEvent(); }

 private:
  void SetOrigion() { _originalY = object()->LocalPosition().y; }
  void ChangePlace();
  void ChangePositionY(float value) { object()->SetLocalPosition({object()->LocalPosition().x, value}); }
  void SetEvent();
  void DeleteEvent();
  void OnBannerShowedEvent(const Kestrel::GameEvent::ShowBannerEvent&) { AdsRemove(); }
  void OnBannerHiddenEvent(const Kestrel::GameEvent::HideBannerEvent&) { AdsRemove(); }

  Inject<IGameEventManager> _gameEventManager;
  Inject<INoAdsManager> _noAdsManager;
  float _originalY = 0;
  float _safeAreaHeight = 0;  // Half the screen's top inset.
};

}  // namespace Fizzgrove
