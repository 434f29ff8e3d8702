/*
 * Keeps a panel's bottom edge above the banner by refitting it when a banner is shown or hidden. A
 * shown banner may have no height yet, so that refit waits in a routine which polls until the
 * height is known, while a hidden banner refits at once. _waiting holds that routine and allows
 * one at a time.
 */
#include "ads/banner/SafeAreaWithBottomBanner.h"

#include "ads/AdNetworkManager.h"
#include "ui/widgets/CanvasUtils.h"

namespace Fizzgrove {
namespace {

constexpr float kPollSeconds = 0.1f;

// A panel must not start the ad services just by asking.
bool BannerShows() { return AdNetworkManager::HasInstance() && AdNetworkManager::Instance().IsBannerShowing(); }
float BannerPixels() { return BannerShows() ? AdNetworkManager::Instance().GetBannerHeight() : 0; }

}  // namespace

void SafeAreaWithBottomBanner::OnEnable() {
  _gameEventManager->RegisterEvent(this, &SafeAreaWithBottomBanner::OnBannerShowed);
  _gameEventManager->RegisterEvent(this, &SafeAreaWithBottomBanner::OnBannerHidden);
}

void SafeAreaWithBottomBanner::OnDisable() {
  _gameEventManager->UnregisterEvent(this, &SafeAreaWithBottomBanner::OnBannerShowed);
  _gameEventManager->UnregisterEvent(this, &SafeAreaWithBottomBanner::OnBannerHidden);
  // A disabled panel must not be refitted later by a routine that is still polling.
  _waiting.Stop();
}

void SafeAreaWithBottomBanner::UpdateSafeArea() {
  InjectableSafeArea::UpdateSafeArea();
  // The base class fits the panel first, then only the bottom offset is replaced. The banner's
  // height is in screen pixels and offsets are in canvas units, so 150 pixels at a scale of 1.5
  // lift the edge by 100.
  object()->SetOffsets({object()->OffsetMin().x, BannerPixels() / CanvasScale()}, object()->OffsetMax());
  BannerStateChangedEvent(BannerShows());
}

float SafeAreaWithBottomBanner::CanvasScale() const {
  const Ref<Canvas> canvas = object()->GetInParent<Canvas>();
  // Outside a canvas one pixel counts as one unit, which also keeps the division above valid.
  if (!canvas) return 1;
  return CanvasUtils::GetScaleFactor(Screen::Size().x, Screen::Size().y, canvas->referenceResolution,
                                     canvas->matchWidthOrHeight, canvas->match);
}

void SafeAreaWithBottomBanner::OnBannerShowed(const Kestrel::GameEvent::ShowBannerEvent&) {
  // A second shown event during the wait starts no second routine.
  if (!_waiting) _waiting = StartRoutine(WaitForBannerActuallyShown());
}

void SafeAreaWithBottomBanner::OnBannerHidden(const Kestrel::GameEvent::HideBannerEvent&) {
  _waiting.Stop();
  UpdateSafeArea();
}

// A network may report its banner before it knows the height.
Routine SafeAreaWithBottomBanner::WaitForBannerActuallyShown() {
  while (BannerShows() && BannerPixels() == 0) co_await WaitSeconds(kPollSeconds);
  // Also reached when the banner goes away during the wait; the height is then 0 and the edge
  // comes down again.
  UpdateSafeArea();
}

}  // namespace Fizzgrove
