/*
 * Passes the seven behaviour classes of the analytics code to RegisterBehaviours in one call; a
 * further class needs its header included here and its name in that list.
 */
#include "analytics/Behaviours.h"

#include "analytics/AnalyticsLocalDataManager.h"
#include "analytics/AppEventManager.h"
#include "analytics/InGameEventAnalyticsManager.h"
#include "analytics/ZNBIUser.h"
#include "analytics/developer/LogReporterToParse.h"
#include "analytics/developer/MZLogSendToJandi.h"
#include "analytics/remote/AppAnalyticsHandler.h"

namespace Fizzgrove {

void RegisterAnalyticsBehaviours() {
  RegisterBehaviours<AnalyticsLocalDataManager, AppAnalyticsHandler, AppEventManager, InGameEventAnalyticsManager,
                     LogReporterToParse, MZLogSendToJandi, ZNBIUser>();
}

}  // namespace Fizzgrove
