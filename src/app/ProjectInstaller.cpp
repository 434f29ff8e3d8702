/*
 * Fills the project container with the services that the rest of the game asks it for. The
 * coroutine manager and the analytics manager exist as soon as this returns; the rest are bound by
 * type and made later by the container. StartGame calls it once the Project scene is loaded and
 * before it starts the container.
 */
#include "app/ProjectInstaller.h"

#include "ads/interstitial/InterstitialAdConditionDataManager.h"
#include "ads/interstitial/InterstitialAdConditionManager.h"
#include "analytics/client/KestrelAnalyticsLocalBackUp.h"
#include "analytics/client/KestrelAnalyticsManager.h"
#include "events/christmas/ChristmasEventManager.h"
#include "events/party/PartyTimeManager.h"
#include "events/quests/DailyQuestManager.h"
#include "events/trophies/TrophyManager.h"
#include "events/wheels/SeasonSpinEventData.h"
#include "frame/CoroutineManager.h"
#include "frame/GameEventManager.h"
#include "frame/resources/IAssetManager.h"
#include "frame/services/IUserInformation.h"
#include "shop/PurchaseHistoryManager.h"
#include "shop/noads/NoAdsManager.h"
#include "shop/starter/StarterPackManager.h"

namespace Fizzgrove {

void ProjectInstaller::InstallBindings(Container& container) {
  using namespace Kestrel::Analytics;
  // The singleton is bound by plain pointer, so the container shares the instance that
  // CoroutineManager::Instance() gives everyone else.
  ICoroutineManager& routines = CoroutineManager::Instance();
  container.BindInstance<ICoroutineManager>(&routines);
  // Made here by hand, as it takes its collaborators as constructor arguments, among them the
  // coroutine manager fetched above.
  container.BindInstance<IKestrelAnalyticsManager>(std::make_shared<KestrelAnalyticsManager>(
      std::make_shared<SynchronousResourcesAssetManager>(), std::make_shared<KestrelAnalyticsLocalBackUp>(), routines,
      std::make_shared<DefaultUserInformation>()));
  container.Bind<SeasonSpinEventData>();
  container.Bind<TrophyManager>();
  // With two types, the first is the class that is made and the second the interface that it is
  // bound to.
  container.Bind<InterstitialAdConditionDataManager, IInterstitialAdConditionDataManager>();
  container.Bind<InterstitialAdConditionManager, IInterstitialAdConditionManager>();
  container.Bind<GameEventManager, IGameEventManager>();
  container.Bind<PurchaseHistoryManager, IPurchaseHistoryManager>();
  container.Bind<StarterPackManager, IStarterPackManager>();
  container.Bind<NoAdsManager, INoAdsManager>();
  container.Bind<PartyTimeManager, IPartyTimeManager>();
  container.Bind<ChristmasEventManager, IChristmasEventManager>();
  container.Bind<DailyQuestManager>();
}

}  // namespace Fizzgrove
