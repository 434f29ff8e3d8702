/*
 * Reads the record on Awake, using defaults if parsing fails, and merges a frame's saves into one
 * write.
 */
#include "analytics/AnalyticsLocalDataManager.h"

namespace Fizzgrove {

void AnalyticsLocalDataManager::Awake() {
  SingletonBehaviour::Awake();
  Data = Json::Parse<AnalyticsLocalData>(Prefs::Plain().GetString(PrefsKey)).value_or(AnalyticsLocalData());
}

void AnalyticsLocalDataManager::LateUpdate() {
  if (std::exchange(dirtyValue, false)) Prefs::Plain().SetString(PrefsKey, Json::Write(Data));
}

}  // namespace Fizzgrove
