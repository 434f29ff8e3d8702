#pragma once

#include "frame/InjectableBehaviour.h"

namespace Fizzgrove {

class TrophyManager;

// The trophy challenge's icon: locked until the player has come far enough, and then showing the trophies won.
class IconTrophy : public InjectableBehaviour {
 public:
  void UpdateUI();
  void OnClickBtn();

  void Start() override;

 private:
  bool IsAvailable() const;

  Inject<TrophyManager> _trophyManager;
};

}  // namespace Fizzgrove
