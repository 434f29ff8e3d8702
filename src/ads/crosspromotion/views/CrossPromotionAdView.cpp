/*
 * Reports a tap on an ad, with its place on the screen and on the picture, and then opens the ad's
 * destination.
 */
#include "ads/crosspromotion/views/CrossPromotionAdView.h"

#include "ads/crosspromotion/CrossPromotionLog.h"
#include "ads/crosspromotion/protocol/CrossPromotionAnalytics.h"

namespace Kestrel::CrossPromotion {

void CrossPromotionAdView::FollowClick(const Rect& media, float playbackSeconds) {
  if (!_adInfo) return;
  CrossPromotionLog::Info("[KCrossPromotionUI.OnScreenClicked] {}, {}, {}", _adInfo->Id, _adInfo->DestinationName,
                          _adInfo->LadingDestination);
  const Vec2 onScreen = Input::PointerPosition() / Screen::SafeArea().Size();
  // If onScreen is (0.5, 0.25) on a canvas of 400 by 800, the tap lies at (200, 200); on a picture
  // of 200 by 400 with its corner at (100, 0) that is (0.5, 0.5).
  _analytics->LogAdClick(_adInfo->Id,
                         {playbackSeconds, onScreen, (onScreen * CanvasSize() - media.Min()) / media.Size()});
  Application::OpenUrl(_adInfo->LadingDestination);
}

}  // namespace Kestrel::CrossPromotion
