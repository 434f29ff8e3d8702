/*
 * Raises an element from its resting height at Awake, then returns it there on the first banner
 * event. The resting y is captured once, and each move is computed from it, so lifts never add up.
 */
#include "ads/banner/UIAdBannerRelation.h"

#include "ads/AdNetworkManager.h"
#include "net/ServerDataTable.h"
#include "shop/INoAdsManager.h"

namespace Fizzgrove {

void UIAdBannerRelation::Awake() {
  InjectableBehaviour::Awake();
  // Has to come before ChangePlace, which adds the lift to the stored y.
  SetOrigion();
  // On a screen 2400 high whose safe area ends at 2300, this gives 50.
  _safeAreaHeight = (Screen::Size().y - Screen::SafeArea().Max().y) / 2;
  ChangePlace();
  SetEvent();
}

void UIAdBannerRelation::ChangePlace() {
  // With ads removed the element stays at its resting height.
  if (_noAdsManager->NoAds()) return;
  const float lift = ServerDataTable::Instance().IngameBanner
                         ? AdNetworkManager::Instance().GetBannerHeight() + _safeAreaHeight
                         : Screen::SafeArea().height / 2;
  ChangePositionY(_originalY + lift);
}

void UIAdBannerRelation::SetEvent() {
  _gameEventManager->RegisterEvent(this, &UIAdBannerRelation::OnBannerShowedEvent);
  _gameEventManager->RegisterEvent(this, &UIAdBannerRelation::OnBannerHiddenEvent);
}

void UIAdBannerRelation::DeleteEvent() {
  _gameEventManager->UnregisterEvent(this, &UIAdBannerRelation::OnBannerShowedEvent);
  _gameEventManager->UnregisterEvent(this, &UIAdBannerRelation::OnBannerHiddenEvent);
}

}  // namespace Fizzgrove
