#pragma once

#include "frame/InjectableBehaviour.h"

namespace Fizzgrove {

class SeasonSpinEventData;
class TrophyManager;

// One level on the world map: cleared, current or locked, with its trophy, its reward box and the mark of a seasonal
// spin. Pressing an unlocked one opens its start popup.
class UILevelBall : public InjectableBehaviour {
 public:
  // The notices that follow a won trophy come even when its ball is not on the map, or leaves it meanwhile.
  static Routine CoPlayTrophyEarnAnimation(Ref<UILevelBall> ball);

  void UpdateUI(int level);
  void OnPressLevelBallButton();
  void GameStart();
  void PlayTrophyEarnAnimation() { StartRoutine(CoPlayTrophyEarnAnimation(this)); }

  void Awake() override;

 private:
  void ShowTrophy(bool won);
  void ShowSeasonMark(int currentLevel);

  Inject<SeasonSpinEventData> _seasonSpinEventData;
  Inject<TrophyManager> _trophyManager;
  int _level = 1;
};

}  // namespace Fizzgrove
