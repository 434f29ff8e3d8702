#pragma once

#include "events/quests/DailyQuestServerData.h"
#include "frame/Prelude.h"

namespace Fizzgrove {

// One of the day's quests, as it is shown and stored.
struct DailyQuestWrapper {
  int questCategory = 0;
  DailyQuestType questType = DailyQuestType::None;
  std::string questNameKey;
  int questAmount = 0;
  ServerItemIndex rewardType = ServerItemIndex::None;
  int rewardAmount = 0;
  bool isRequestChange = false;
  DateTime changeLeftTime = Clock::Now();  // When the wait for a change ends, in local time.
  bool isCompleted = false;                // Its reward has been claimed.
  int progress = 0;                        // Counts on past the amount.

  // True for the place of a category that had no quest to draw.
  bool IsEmpty() const { return questType == DailyQuestType::None; }
  // Seconds until the wait ends; negative after that.
  double ChangeLeftTimeValue() const { return (changeLeftTime - Clock::Now()).TotalSeconds(); }
  // Starts afresh as the quest of that row. Null changes nothing.
  void SetData(const DailyQuestServerData_QuestElement* row);
  void Describe(JsonFields& field);
  // The list is read back from the preferences only.
  void CheckBounds();
};

}  // namespace Fizzgrove
