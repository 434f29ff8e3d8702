/*
 * Registers the frame's behaviour classes with the engine in a single call and tells the layouts
 * where to get their texts. The headers are all needed here because the list names each class as a
 * template argument.
 */
#include "frame/Behaviours.h"

#include "frame/CoroutineManager.h"
#include "frame/LightSceneContext.h"
#include "frame/device/IRVManager.h"
#include "frame/resources/BundleManager.h"
#include "frame/resources/ResourcesManager.h"
#include "frame/scenes/CameraControll.h"
#include "frame/scenes/SceneControlManager.h"
#include "frame/scenes/SceneFirstLoad.h"
#include "frame/scenes/SceneGame.h"
#include "frame/scenes/SceneTitle.h"
#include "frame/scenes/SplashScreen.h"
#include "frame/scenes/UISceneLoading.h"
#include "frame/services/DontDestroy.h"
#include "frame/sound/AudioAssistant.h"
#include "frame/texts/LocalizingStringManager.h"
#include "frame/texts/LocalizingText.h"
#include "frame/util/AnimationEvent.h"

namespace Fizzgrove {

void RegisterFrameBehaviours() {
  RegisterBehaviours<AnimationEvent, AudioAssistant, BundleManager, CameraControll, CoroutineManager, DontDestroy,
                     IRVManager, LightSceneContext, LocalizingStringManager, LocalizingText, ResourcesManager,
                     SceneClass, SceneControlManager, SceneFirstLoad, SceneGame, SceneTitle, SplashScreen,
                     UISceneLoading>();
  // The function itself is handed over, not a text, so the lookup happens when a layout asks. It
  // is called without an object, so no manager has to exist yet.
  Layouts::SetTextSource(LocalizingStringManager::FindText);
}

}  // namespace Fizzgrove
