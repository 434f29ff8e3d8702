#pragma once

#include <array>
#include "events/trophies/TrophyConstants.h"
#include "ui/Popup.h"

namespace Fizzgrove {

class TrophyManager;

// One reward on the trophy track.
struct PopUpTrophyChallengeRewardEl {
  int index = 0;
  int needTrophy = 0;
  Ref<SceneObject> gbjCoin, gbjCheck, btnGet;
  Ref<Animator> animator;
  Ref<Text> texCoinReward, texNeedTrophy;

  void Show(bool isTaken, bool isEarned) const;
};

// Shows the trophies won and a section of their reward track, and leads to the lowest level whose trophy is still open.
// As a tutorial it has no close button, and ends with that level's start popup.
class PopUpTrophyChallenge : public Popup {
 public:
  void Awake() override;
  void Start() override;
  void OnEventClose() override;

  // Only the first call counts.
  void InIt(bool isTutorial);
  void RefreshUI();
  void OnClickGetReward(int slot);
  // Drains the finished section, reward by reward, and fills the next.
  void AcquireAllAnimation(Action<> callback);
  void OnClickChallenge();
  void OnClickClose() { OnEventClose(); }

 private:
  void GrantCoins(int rewardIndex);
  float SectionFill() const;
  Tween FillTween(float from, float to, float seconds);
  Routine Sweep(Action<> callback);
  void ShowNextTrophyOnMap();

  Inject<TrophyManager> _trophyManager;
  Ref<Text> _texTrophyNum;
  Ref<SceneObject> _objectCloseBtn;
  Ref<Image> _sfImageSlider;
  std::array<PopUpTrophyChallengeRewardEl, TrophyConstants::RewardSectionNum> _els;
  bool _isTutorial = false;
  bool _isInIt = false;
};

}  // namespace Fizzgrove
