#pragma once

#include <vector>
#include "events/quests/DailyQuestServerData.h"
#include "ui/Popup.h"

namespace Fizzgrove {

// The gift at the end of the quest board: one tap opens it, and another closes the popup. It only shows rewards that
// have been granted already.
class PopUpDailyQuestBoardReward : public Popup {
 public:
  enum class DailyQuestBoardRewardState { Idle, Animating, Finished };

  void Awake() override;

  void SetReward(const std::vector<DailyQuestServerData_RewardElement>& rewards);
  void OnClickClose();

 private:
  void Enter(DailyQuestBoardRewardState state);
  Routine OpenGift();

  DailyQuestBoardRewardState _state = DailyQuestBoardRewardState::Idle;
};

}  // namespace Fizzgrove
