/*
 * Wraps the cross-promotion SDK's ads as units of the ads layer, addressed by ad type alone, so
 * the unit id is ignored. Initialize hooks a unit to the SDK events of its type, and those events
 * drive loading, closing and fallback from then on. The banner answers as soon as it is shown, the
 * full-screen units when they are closed.
 */
#include "ads/layer/promotion/KCrossPromotionAds.h"

#include "ads/crosspromotion/CrossPromotionSdk.h"
#include "ads/layer/promotion/PromotionEvents.h"
#include "frame/IGameEventManager.h"

namespace Kestrel::Ads {

using CrossPromotion::CrossPromotionSdk;

void KCrossPromotionBannerAds::Initialize(Ads::AdType adType, const std::string&) {
  IAdvertisement::Initialize(adType, {});
  const auto events = PromotionEvents(adType);
  events.loaded.Add({this, [this](const auto&) { OnLoaded(); }});
  events.loadFailed.Add({this, [this](const auto&) { OnLoadFailed(); }});
  events.fallback.Add({this, &KCrossPromotionBannerAds::OnFallback});
}

void KCrossPromotionBannerAds::RequestLoad() { CrossPromotionSdk::Load(ToPromotionType(AdType)); }

void KCrossPromotionBannerAds::Show(ResultCallback resultCallback, const AdEventData&) {
  if (_isShowing) return;
  if (!CrossPromotionSdk::IsLoaded(ToPromotionType(AdType))) LoadAd();
  // Set before the SDK call because OnFallback can run inside it and clear the flag; the check
  // below then returns with no event and no answer.
  _isShowing = true;
  CrossPromotionSdk::Show(ToPromotionType(AdType));
  if (!_isShowing) return;  // Declined inside the call.
  _isAnnounced = true;
  _gameEventManager.Fire(GameEvent::ShowBannerEvent());
  resultCallback(true, false, AdType);
}

// A refresh can be declined too, and then the earlier banner is still on the screen.
void KCrossPromotionBannerAds::OnFallback() {
  // Close fires the hide event, so it runs only for a banner whose show event was fired.
  if (_isAnnounced) Close();
  _isShowing = false;
}

void KCrossPromotionBannerAds::Close() {
  _isShowing = _isAnnounced = false;
  CrossPromotionSdk::Close(ToPromotionType(AdType));
  _gameEventManager.Fire(GameEvent::HideBannerEvent());
}

void KCrossPromotionFullScreenAds::Initialize(Ads::AdType adType, const std::string&) {
  IAdvertisement::Initialize(adType, {});
  const auto events = PromotionEvents(adType);
  events.loaded.Add({this, [this](const auto&) { OnLoaded(); }});
  events.loadFailed.Add({this, [this](const auto&) { OnLoadFailed(); }});
  events.displayClosed.Add({this, [this](const auto&) { OnClosed(); }});
  events.fallback.Add({this, [this] { EndRequest(); }});
}

bool KCrossPromotionFullScreenAds::IsAdReady() const { return CrossPromotionSdk::IsLoaded(ToPromotionType(AdType)); }
void KCrossPromotionFullScreenAds::RequestLoad() { CrossPromotionSdk::Load(ToPromotionType(AdType)); }
void KCrossPromotionFullScreenAds::RequestShow() { CrossPromotionSdk::Show(ToPromotionType(AdType)); }

// Shows at once instead of waiting for the load; if the SDK falls back, the fallback handler ends
// the request.
void KCrossPromotionFullScreenAds::OnNotReady() {
  LoadAd();
  ShowAd();
}

void KCrossPromotionInterstitialAds::Initialize(Ads::AdType adType, const std::string& adUnit) {
  KCrossPromotionFullScreenAds::Initialize(adType, adUnit);
  LoadAd();
}

void KCrossPromotionRewardAds::Initialize(Ads::AdType adType, const std::string& adUnit) {
  KCrossPromotionFullScreenAds::Initialize(adType, adUnit);
  PromotionEvents(adType).displayFinished.Add({this, [this](const auto&) { _rewarded = true; }});
}

void KCrossPromotionRewardAds::RequestShow() {
  // Cleared before each show, so a reward earned by an earlier ad cannot count for this one when
  // OnClosed reads the flag.
  _rewarded = false;
  KCrossPromotionFullScreenAds::RequestShow();
}

}  // namespace Kestrel::Ads
