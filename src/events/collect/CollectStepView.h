#pragma once

#include <string>
#include "frame/Prelude.h"
#include "net/TableRows.h"

namespace Fizzgrove {

// Shows a step of the block-collect event: its sweet, how many are gathered, and its reward.
class CollectStepView : public Behaviour {
 public:
  // Until the window closes while it is open, and else until the next one opens.
  static int SecondsToShow(bool isOpen);

  void Configure(const Properties& properties) override;

  void UpdateCollectImg(const PacketDataSpecCollect& step, int count);
  // Leaves it as it is when the table lacks the player's step.
  void ShowCurrentStep();
  // Counts and fills from the number shown.
  Tween CountTo(int count);
  Ref<Image> GoalImage() const { return _imgCurrectBlock; }

 private:
  void ShowCount(float count);

  Ref<Image> _imgCurrectBlock, _imgReward, _sldCollectEvent;
  Ref<Text> _txtRewardCnt, _txtCurrentCnt;
  int count_ = 0, goal_ = 1;
};

}  // namespace Fizzgrove
