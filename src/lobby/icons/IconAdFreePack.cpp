/*
 * Shows the no-ads offer and hides its icon once ads are removed. The event is registered only
 * while the icon is enabled, and OnEnable also updates at once to catch a change made in between.
 */
#include "lobby/icons/IconAdFreePack.h"

#include "frame/GameEvents.h"
#include "frame/IGameEventManager.h"
#include "shop/INoAdsManager.h"
#include "shop/noads/PopupDataNoAds.h"
#include "ui/PopupManager.h"

namespace Fizzgrove {

bool IconAdFreePack::OpenOffer(bool openedByInterstitialAds, Action<> onClosed) {
  const bool hidden = Inject<INoAdsManager>()->IsFulfilledToShowHiddenNoAdsPopup();
  return PopupManager::Instance().Open(hidden ? PopupType::PopupHiddenNoAdsPack : PopupType::PopupNoAds,
                                       {.actionCloseEvent = std::move(onClosed),
                                        .data = std::make_shared<PopupDataNoAds>(openedByInterstitialAds)}) != nullptr;
}

void IconAdFreePack::Awake() {
  InjectableBehaviour::Awake();
  Get<Button>()->onClick.Add({this, &IconAdFreePack::OnActivePopup});
}

void IconAdFreePack::OnEnable() {
  _gameEventManager->RegisterEvent(this, &IconAdFreePack::OnNoAdsActivated);
  UpdateUI();
}

void IconAdFreePack::OnDisable() { _gameEventManager->UnregisterEvent(this, &IconAdFreePack::OnNoAdsActivated); }

// Hiding the object also disables this icon and ends its registration, so the event alone cannot
// bring it back.
void IconAdFreePack::UpdateUI() { object()->SetActive(!Inject<INoAdsManager>()->NoAds()); }

}  // namespace Fizzgrove
