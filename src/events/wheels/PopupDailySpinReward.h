#pragma once

#include <array>
#include <vector>
#include "data/ServerItemIndex.h"
#include "events/wheels/WheelPopup.h"

namespace Fizzgrove {

class DailyQuestManager;

// One slice of the daily wheel.
struct dailySpinItemData {
  ServerItemIndex rewardIndex;
  int rewardCount;
  int prob;  // Its weight in the draw.
};

// The daily prize wheel. The first spin of a day is free. Further ones cost an ad, every four hours, for players who
// have come far enough and never paid, and coins for all others. Each kind of spin has its own prizes.
class PopupDailySpinReward : public WheelPopup {
 public:
  static constexpr int RetryCoinCount = 5;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEventClose() override;

  void OnPressSpin();

 private:
  enum Kind { kFree, kCoin, kAd, kKindCount };

  static Kind KindOfNextSpin();
  void UpdateSpinData();
  // Shows the button of the next spin, and an ad spin's cool-down.
  void CheckTimer();
  void ShowPrizes();
  void OnAdClosed(bool watched);
  Routine Spin(Kind kind);
  void GrantPrize(int slice);

  Inject<DailyQuestManager> _dailyQuestManager;
  std::array<Ref<Button>, kKindCount> ObjsSpinButton;
  std::array<Ref<SceneObject>, 2> faces_;  // The usual one, and that of coin spins.
  std::vector<Ref<Image>> ImageRewardItems;
  std::vector<Ref<Text>> TextRewardItemValues;
  Ref<SceneObject> adTimer_;
  Ref<Text> _txtAdTimer;
  Kind kind_ = kFree;  // Of the next spin. It stays as it is from a press until the prize, even past midnight.
};

}  // namespace Fizzgrove
