#include "ui/Behaviours.h"

#include "ui/PopupManager.h"
#include "ui/UIManager.h"
#include "ui/UIOverlayEffectManager.h"
#include "ui/coins/GetItemEffect.h"
#include "ui/coins/UpdateCoin.h"
#include "ui/popups/PopupCombination.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/UITweenList.h"
#include "ui/widgets/ButtonActiveGameobject.h"
#include "ui/widgets/CPanel.h"
#include "ui/widgets/DynamicCanvasScaler.h"
#include "ui/widgets/SafeArea.h"
#include "ui/widgets/TweenLoopRestarter.h"
#include "ui/widgets/UIEffectScaler.h"
#include "ui/widgets/UIModalLoading.h"
#include "ui/widgets/UIOptionButton.h"
#include "ui/widgets/UIServer.h"

namespace Fizzgrove {

void RegisterUiBehaviours() {
  RegisterBehaviours<PopupManager, UIManager, UIOverlayEffectManager, GetItemEffect, UpdateCoin>();
  RegisterBehaviours<Popup, PopupCombination, PopupCommonAlarm, PopupCommonCustom, PopupCommonInfo, PopupCommonYesNo,
                     UITweenList, UITweenListPlayer>();
  RegisterBehaviours<ButtonActiveGameobject, CPanel, DynamicCanvasScaler, InjectableSafeArea, SafeArea,
                     TweenLoopRestarter, UIEffectScaler, UIModalLoading, UIOptionButton, UIServer>();
}

}  // namespace Fizzgrove
