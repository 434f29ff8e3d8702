#pragma once

#include <string>
#include <vector>
#include "events/quests/PanelDailyQuest.h"

namespace Fizzgrove {

class DailyQuestQuestItem;
class IGameEventManager;
struct DailyQuestStateChangeEvent;

// The tab with a row for each of the day's quests, and the time until the next ones.
class PanelDailyQuestList : public PanelDailyQuest {
 public:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Refresh() override;

 private:
  void OnStateChanged(const DailyQuestStateChangeEvent&) { Refresh(); }

  Inject<IGameEventManager> _gameEventManager;
  Ref<Text> _texRemainRefreshTime;
  std::vector<Ref<DailyQuestQuestItem>> _questItems;
  std::string strUpdating;
};

}  // namespace Fizzgrove
