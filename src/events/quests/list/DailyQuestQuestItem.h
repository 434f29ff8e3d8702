#pragma once

#include "frame/InjectableBehaviour.h"

namespace Fizzgrove {

class DailyQuestManager;
struct DailyQuestWrapper;

// One row of the quest list. It stays with one place in the list, whichever quest is drawn into it.
class DailyQuestQuestItem : public InjectableBehaviour {
 public:
  void InIt(int questIndex);
  void RefreshUI();
  void Update() override;

  void OnClickClaimReward();
  void OnClickRequestChangeQuest();
  void OnClickChangeQuestWithCoin();
  void OnClickChangeQuestWithAds();

 private:
  DailyQuestWrapper& Quest() const;
  void ShowMission();
  void ShowReward(std::string_view cell, float couponScale);

  Inject<DailyQuestManager> _dailyQuestManager;
  Ref<Text> _texRemainChangeTime;
  int index_ = 0;
};

}  // namespace Fizzgrove
