#pragma once

#include "play/popups/LevelPopup.h"

namespace Fizzgrove {

// What the out-of-moves and quit popups share: the goals that remain, and the warnings about the party streak and the
// event blocks that leaving would throw away.
class LevelLossPopup : public LevelPopup {
 public:
  enum class DescriptionType {
    ClearTarget,
    LoseEventCollectBlock,
    LoseEventPartyTime,
    LoseEventCollectBlockAndPartyTime,
    FulfilledEventCollectBlock,
  };

  void SetCollectTarget();
  void CheckClearEventOn(bool isBlock);
  void ResultData(bool isAchive);
  void SetCollectEvent();
  void OpenDesc(DescriptionType idx, bool isTween = false);
  // Whether this level's blocks would complete a step of the event; if so, it shows that warning.
  bool IsGetReward();

  void Start() override;
  void SoundPlayShow() override;

 protected:
  // False, once, when a warning is shown instead: a reward at stake takes two presses to give up.
  bool ConfirmLeaving();

 private:
  bool _isClose = false;
};

}  // namespace Fizzgrove
