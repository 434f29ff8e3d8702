#pragma once

#include "play/popups/LevelPopup.h"
#include "play/popups/RemainingGoals.h"

namespace Fizzgrove {

// Shown in the lobby after a lost level, with what remained of its goals and a button to try again.
class PopupGameFail : public LevelPopup {
 public:
  // Keeps what the popup will show. Call it when the level is lost, while its controller still exists.
  static void RememberLevelInPlay();

  void Init();
  void InitGetReward();
  void SetCollectTarget();
  void OnClickRetry();

  void Awake() override;
  void Start() override;
  void OnEventClose() override;

 private:
  static inline RemainingGoals lostLevel_;
};

}  // namespace Fizzgrove
