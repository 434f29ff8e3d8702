/*
 * Runs one ad type from request to closing. Load asks the network for an ad, then loads its
 * resource, and only then announces it; Show rolls the placement dice and passes the ad to the
 * views. Banners remember the displayed ad apart from the newest one, because a timer fetches the
 * successor while the old one is still visible. Full-screen ads hold a single ad, drop it on
 * closing and load again. The views must exist before an ad is shown or closed.
 */
#include "ads/crosspromotion/controllers/AdControllers.h"

#include <fmt/format.h>

#include "ads/crosspromotion/CrossPromotionLog.h"
#include "ads/crosspromotion/InitializationContainer.h"
#include "ads/crosspromotion/TimeScale.h"
#include "ads/crosspromotion/views/CrossPromotionUI.h"

namespace Kestrel::CrossPromotion {
namespace {

constexpr float kUsualRefreshSeconds = 15;

}  // namespace

void CrossPromotionDefaultController::Refuse(std::string_view operation) {
  CrossPromotionLog::Error("[KCrossPromotion.Controller] {} / AdType: None", operation);
}

// Looking up the events throws for None, so this class can only be built for a real type.
CrossPromotionAdController::CrossPromotionAdController(InitializationContainer& parts, AdType adType)
    : _parts(parts), _adType(adType), _events(parts.InternalCallbacks.Of(adType)), _dice(Random::Services().Next()) {}

// Holding an ad's data is not enough; its resource must be ready as well.
bool CrossPromotionAdController::IsLoaded() const { return _adInfo && _parts.Resources.IsLoaded(*_adInfo); }

void CrossPromotionAdController::Load() {
  if (IsLoaded()) {
    // An ad that is already loaded is announced again without a new request.
    InvokeAdLoadedEvent();
  } else {
    SendRequestProtocol();
  }
}

void CrossPromotionAdController::SendRequestProtocol() {
  // The exchange marks the request as running and stops a second one in the same step, without
  // raising an event. The configuration is tested first, because returning after the flag was set
  // would block later requests.
  if (!_parts.DataController.GetConfig() || std::exchange(_isRequesting, true)) return;
  const auto onFailure = [this](const ErrorInfo& error) { FailLoad(error.ErrorType, error.Message); };
  _parts.Networks.SendRequestProtocol(_adType, {this, &CrossPromotionAdController::OnAnswer}, {this, onFailure});
}

void CrossPromotionAdController::OnAnswer(const AdTable& ads) {
  // An answer without this type leaves the earlier ad in place, and its resource is loaded again.
  // NoAdData is reported only when no ad is held either.
  if (ads.contains(_adType)) _adInfo = ads.at(_adType);
  if (!_adInfo) return FailLoad(AdErrorType::NoAdData, "No advertisement data.");
  // This copy keeps the ad alive during the call even if a callback clears _adInfo.
  const AdInfoPtr adInfo = _adInfo;
  _parts.Resources.LoadResource(*adInfo, {this, &CrossPromotionAdController::OnResourceLoaded},
                                {this, &CrossPromotionAdController::OnResourceFailed});
}

void CrossPromotionAdController::OnResourceLoaded() {
  if (!IsLoaded()) return FailLoad(AdErrorType::NoAdResource, "No advertisement resource data.");
  _isRequesting = false;
  _parts.Analytics.LogAdLoaded(_adInfo->Id);
  InvokeAdLoadedEvent();
}

void CrossPromotionAdController::OnResourceFailed(const AdErrorInfo& error) {
  // The ad is forgotten along with its resource, so IsLoaded is false and the next Load sends a
  // new request.
  if (const AdInfoPtr failed = std::exchange(_adInfo, nullptr)) _parts.Resources.RemoveResource(*failed);
  FailLoad(error.ErrorType, error.Message);
}

void CrossPromotionAdController::FailLoad(AdErrorType errorType, const std::string& message) {
  // The flag falls before the event is raised, so a listener may call Load at once and have its
  // request sent.
  _isRequesting = false;
  LogStep("InvokeAdLoadFailedEvent", fmt::format(" / ErrorType: {} / ErrorMessage: {}", EnumName(errorType), message));
  _events.loadFailed({_adType, errorType, message});
}

void CrossPromotionAdController::Show(const std::optional<AdPlacementRatio>& adPlacementRatio) {
  // Tested from left to right: without a ratio the dice are not rolled, and an unloaded ad is
  // noticed only after the roll. Each of the three ends in the fallback event.
  if (!adPlacementRatio || !RollDiceToShow(*adPlacementRatio) || !IsLoaded()) return InvokeAdFallbackEvent();
  // When the ad is already on screen, nothing more is shown and no event is raised.
  if (!ViewsShow(_adInfo)) ShowInternal();
}

bool CrossPromotionAdController::RollDiceToShow(const AdPlacementRatio& ratio) {
  const int draw = _dice.Range(0, 100);
  LogStep("RollDiceToShow", fmt::format(" / Dice result: {} < {}", draw, ratio.Of(_adType)));
  // With a ratio of 30, a draw of 29 allows the show and a draw of 30 declines it.
  return draw < ratio.Of(_adType);
}

void CrossPromotionAdController::Present(Action<> onFinished) {
  const AdInfoPtr adInfo = _adInfo;
  if (!adInfo->ImpressionPostbackUrl.empty()) _parts.Analytics.LogAdImpressionPostback(adInfo->ImpressionPostbackUrl);
  _parts.Analytics.LogAdImpression(adInfo->Id);
  // The views can raise the same fallback event as a declined show, so listeners need only one
  // handler for both.
  Views().Show(adInfo, _parts.Resources.GetResource(*adInfo), std::move(onFinished),
               {this, &CrossPromotionAdController::InvokeAdFallbackEvent});
}

CrossPromotionUI& CrossPromotionAdController::Views() const { return *_parts.DataController.GetUI(); }

bool CrossPromotionAdController::ViewsShow(const AdInfoPtr& adInfo) const {
  // The null test comes first, so asking before any ad has arrived does not touch the views.
  return adInfo && Views().IsShowing(*adInfo);
}

void CrossPromotionAdController::InvokeAdLoadedEvent() {
  LogStep("InvokeAdLoadedEvent");
  // The event gets its own copy of the pointer, so the ad outlives the call even if a listener
  // closes it and _adInfo is cleared.
  _events.loaded(AdInfoPtr(_adInfo));
}

void CrossPromotionAdController::InvokeAdDisplayFinishedEvent(AdInfoPtr adInfo) {
  LogStep("InvokeAdDisplayFinishedEvent");
  _events.displayFinished(adInfo);
}

void CrossPromotionAdController::InvokeAdDisplayClosedEvent(AdInfoPtr adInfo) {
  LogStep("InvokeAdDisplayClosedEvent");
  _events.displayClosed(adInfo);
}

void CrossPromotionAdController::InvokeAdFallbackEvent() {
  LogStep("InvokeAdFallbackEvent");
  _events.fallback();
}

void CrossPromotionAdController::LogStep(std::string_view step, std::string_view details) const {
  CrossPromotionLog::Info("[KCrossPromotion.Controller] {} / AdType: {}{}", step, EnumName(_adType), details);
}

void CrossPromotionBannerController::ShowInternal() {
  _displayedAdInfo = _adInfo;
  Present({this, &CrossPromotionBannerController::OnDisplayed});
}

void CrossPromotionBannerController::OnDisplayed() {
  // The previous timer stops before a new one starts; otherwise two routines would advance the
  // same _refreshTimer.
  _refreshing.Stop();
  _refreshing = Views().StartRoutine(RefreshBanner());
  InvokeAdDisplayFinishedEvent(_displayedAdInfo);
}

// Asks for a new banner once a period until another than the displayed one has loaded.
Routine CrossPromotionBannerController::RefreshBanner() {
  // A SkippableTime of 30 gives a 30-second period, while 0 falls back to 15.
  const float periodSeconds =
      _displayedAdInfo->SkippableTime >= 1 ? _displayedAdInfo->RefreshTime() : kUsualRefreshSeconds;
  do {
    // The count lives in the member, so a banner closed after 10 of 30 seconds waits 20 more once
    // it is shown again.
    for (; _refreshTimer < periodSeconds; _refreshTimer += TimeScale::DeltaTime) co_await NextFrame();
    // Reset before the request, so that a failed or repeated ad is followed by a full period
    // rather than an immediate retry.
    _refreshTimer = 0;
    SendRequestProtocol();
    // This also waits for a request that Load had already started, since SendRequestProtocol then
    // returns without sending one.
    co_await WaitWhile([this] { return _isRequesting; });
  } while (!IsLoaded() || ViewsShow(_adInfo));
  // A refresh goes straight to the views, without the dice roll that Show makes.
  ShowInternal();
}

void CrossPromotionBannerController::Close() {
  if (!_displayedAdInfo) return;
  Views().Close(_adType);
  // Without this the timer would go on and put a new banner on screen after the close.
  _refreshing.Stop();
  InvokeAdDisplayClosedEvent(_displayedAdInfo);
}

void CrossPromotionFullScreenController::ShowInternal() {
  Present({this, [this] { InvokeAdDisplayFinishedEvent(_adInfo); }});
}

void CrossPromotionFullScreenController::Close() {
  if (!_adInfo) return;
  Views().Close(_adType);
  // _adInfo is cleared here so that Load below finds nothing loaded and requests the next ad. That
  // comes last, so listeners hear of the close before any news of the new ad.
  _parts.Resources.RemoveResource(*std::exchange(_adInfo, nullptr));
  InvokeAdDisplayClosedEvent(nullptr);
  Load();
}

}  // namespace Kestrel::CrossPromotion
