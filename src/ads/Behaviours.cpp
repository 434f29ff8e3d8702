/*
 * Names the ad behaviours to RegisterBehaviours in one call, grouped as the manager with its
 * consent and banner helpers, the feed and its popups, and the cross-promotion views with their
 * debug tools.
 */
#include "ads/Behaviours.h"

#include "ads/AdNetworkManager.h"
#include "ads/banner/SafeAreaWithBottomBanner.h"
#include "ads/banner/UIAdBannerRelation.h"
#include "ads/consent/ManagerIDFA.h"
#include "ads/crosspromotion/debug/DebugToolAdView.h"
#include "ads/crosspromotion/debug/DebugToolView.h"
#include "ads/crosspromotion/views/CrossPromotionBannerUI.h"
#include "ads/crosspromotion/views/CrossPromotionControls.h"
#include "ads/crosspromotion/views/CrossPromotionFullScreenImage.h"
#include "ads/crosspromotion/views/CrossPromotionFullScreenUI.h"
#include "ads/crosspromotion/views/CrossPromotionFullScreenVideo.h"
#include "ads/crosspromotion/views/CrossPromotionUI.h"
#include "ads/crosspromotion/views/ScreenOrientationDetector.h"
#include "ads/feed/PopupCrossPromotion.h"
#include "ads/feed/QVCrossPromotionImage.h"
#include "ads/feed/RW_main.h"

namespace Fizzgrove {

void RegisterAdsBehaviours() {
  using namespace Kestrel::CrossPromotion;
  // The classes are passed as template arguments, so their headers are included above. A new ad
  // behaviour needs its include and a place in one of these lists to be registered with the rest.
  RegisterBehaviours<AdNetworkManager, ManagerIDFA, SafeAreaWithBottomBanner, UIAdBannerRelation>();
  RegisterBehaviours<PopupAppQuit, PopupCrossPromotion, QVCrossPromotion, QVCrossPromotionDemo, QVCrossPromotionImage,
                     RW_main>();
  // Debug::DebugToolAdView and Debug::DebugToolView are registered unconditionally, alongside the
  // views that players see.
  RegisterBehaviours<CrossPromotionBannerUI, CrossPromotionFullScreenImage, CrossPromotionFullScreenVideo,
                     CrossPromotionGaugeUI, CrossPromotionInterstitialUI, CrossPromotionRewardUI,
                     CrossPromotionSoundButton, CrossPromotionUI, CrossPromotionVideoPlayer, Debug::DebugToolAdView,
                     Debug::DebugToolView, ScreenOrientationDetector, TimeScale>();
}

}  // namespace Fizzgrove
