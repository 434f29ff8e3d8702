#pragma once

#include "ui/Popup.h"

namespace Fizzgrove {

// Explains the daily quests. The coin counter stays behind it.
class PopUpDailyQuestHelp : public Popup {
 public:
  void OnEnable() override;
  void OnEventClose() override;
};

}  // namespace Fizzgrove
