/*
 * Names the lobby's component types to RegisterBehaviours in one function, grouped as scene,
 * banners, icons, map, popups and widgets.
 */
#include "lobby/Behaviours.h"

#include "engine/layout/Layouts.h"
#include "lobby/SceneLobby.h"
#include "lobby/ScrollManager.h"
#include "lobby/banners/BannerList.h"
#include "lobby/banners/BannerManager.h"
#include "lobby/banners/BannerUpdateNotification.h"
#include "lobby/icons/IconAdFreePack.h"
#include "lobby/icons/IconDailyQuest.h"
#include "lobby/icons/IconPig.h"
#include "lobby/icons/IconTrophy.h"
#include "lobby/icons/SeasonIcons.h"
#include "lobby/map/PlayScrollSound.h"
#include "lobby/map/UIDownloadEpisode.h"
#include "lobby/map/UIEpisodeControlArrow.h"
#include "lobby/map/UIEpisodeItemList.h"
#include "lobby/map/UILevelBall.h"
#include "lobby/popups/ButtonLinkToCSUrl.h"
#include "lobby/popups/PopupNewLobbyMessage.h"
#include "lobby/popups/PopupQVGoogleFamiliesPolicy.h"
#include "lobby/popups/PopupReview.h"
#include "lobby/popups/PopupRewardItems.h"
#include "lobby/popups/PopupSetting.h"
#include "lobby/widgets/DynamicScrollRect.h"
#include "lobby/widgets/Gradient.h"
#include "lobby/widgets/ScreenFit.h"
#include "lobby/widgets/ScrollRectConstraint.h"
#include "lobby/widgets/ScrollRectEx.h"
#include "lobby/widgets/TweenPunch.h"
#include "lobby/widgets/UITweenScale.h"

namespace Fizzgrove {

// The types appear only as template arguments, so a new lobby behaviour needs its header included
// above and its name added to one of these lists. A header alone registers nothing here, and a
// name that no header declares stops the build.
void RegisterLobbyBehaviours() {
  RegisterBehaviours<SceneLobby, ScrollManager>();
  RegisterBehaviours<Banner, BannerList, BannerManager, BannerUpdateNotification>();
  // Not every icon has a header of its own name: the season icons share one, so the includes and
  // this list do not match line by line.
  RegisterBehaviours<IconAdFreePack, IconDailyQuest, IconHalloween, IconPartyTime, IconPig, IconSaintPatrick,
                     IconTrophy>();
  RegisterBehaviours<PlayScrollSound, UIDownloadEpisode, UIEpisodeControlArrow, UIEpisodeItemList, UILevelBall>();
  // The families policy popup is qualified because it lives in a namespace outside Fizzgrove.
  RegisterBehaviours<ButtonLinkToCSUrl, PopupNewLobbyMessage, PopupReview, PopupRewardItems, PopupSetting,
                     Morvane::QV::PopupQVGoogleFamiliesPolicy>();
  // Some widget headers bring several types, and each type has to be named separately.
  RegisterBehaviours<DynamicScrollRectHorizontal, DynamicScrollRectVertical, Gradient, GradientText,
                     ScrollRectConstraint, ScrollRectEx, SupportCanvasScreenAnchoredPositionY,
                     SupportCanvasScreenRectTransform, SupportNotchScreenAnchoredPosition,
                     SupportNotchScreenCanvasScaler, TweenPunchPosition, TweenPunchScale, UIHider, UIRepositioner,
                     UITweenScale>();
}

}  // namespace Fizzgrove
