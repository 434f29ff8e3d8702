#pragma once

#include "frame/IGameEventManager.h"
#include "ui/widgets/SafeArea.h"

namespace Fizzgrove {

// A panel that fills the safe area, with its bottom edge lifted above the banner while one shows.
class SafeAreaWithBottomBanner : public InjectableSafeArea {
 public:
  void UpdateSafeArea() override;

  void OnEnable() override;
  void OnDisable() override;

  // Raised at each refit with whether a banner shows.
  Event<bool> BannerStateChangedEvent;

 private:
  void OnBannerShowed(const Kestrel::GameEvent::ShowBannerEvent&);
  void OnBannerHidden(const Kestrel::GameEvent::HideBannerEvent&);
  Routine WaitForBannerActuallyShown();
  float CanvasScale() const;

  Inject<IGameEventManager> _gameEventManager;
  RoutineHandle _waiting;
};

}  // namespace Fizzgrove
