#pragma once

#include <string>
#include <vector>
#include "data/ServerItemIndex.h"
#include "events/quests/DailyQuestType.h"

namespace Fizzgrove {

struct DailyQuestServerData_QuestElement {
  int id = 0;
  int questCategory = 0;
  DailyQuestType questType = DailyQuestType::None;
  std::string questNameKey;
  int questAmount = 0;
  ServerItemIndex rewardType = ServerItemIndex::None;
  int rewardAmount = 0;
  int ratio = 0;  // Its weight in the draw.
};

struct DailyQuestServerData_RewardElement {
  int id = 0;
  ServerItemIndex rewardType = ServerItemIndex::None;
  int rewardAmount = 0;
};

// The table from which the daily quests are drawn.
struct DailyQuestServerData {
  int DailyQuestChangeCount = 0;  // Change requests a day.
  std::vector<DailyQuestServerData_QuestElement> QuestElements;
  // All of these are granted at the end of the quest board.
  std::vector<DailyQuestServerData_RewardElement> RewardElements;
};

}  // namespace Fizzgrove
