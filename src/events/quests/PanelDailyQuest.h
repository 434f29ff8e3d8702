#pragma once

#include "frame/InjectableBehaviour.h"

namespace Fizzgrove {

class DailyQuestManager;

// What one tab of the daily quests' window shows.
class PanelDailyQuest : public InjectableBehaviour {
 public:
  bool IsClosable() const { return _isClosable; }
  virtual void Refresh() {}

 protected:
  Inject<DailyQuestManager> _dailyQuestManager;
  bool _isClosable = true;
};

}  // namespace Fizzgrove
