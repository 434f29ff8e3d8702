#pragma once

#include <vector>

#include "analytics/IAppEventAdWatchingFunnel.h"
#include "play/popups/LevelPopup.h"

namespace Fizzgrove {

class DailyQuestManager;
class TrophyManager;

// Follows a won level: counts the score up, lands the stars, fills the bar of the reward box and, after the first
// clear of a hard level, opens the boxes.
class PopupGameClear : public LevelPopup, public IAppEventAdWatchingFunnel {
 public:
  void Init(bool isBonus);
  void SetPopupLevelSuccess(int score, int level, int starCount);
  void OnPressNextByAD();
  // Off while another popup lies over this one, so that the stars' effects stay behind it.
  void ActiveObjGetStarEff(bool isActive);
  void SetButtonState(bool enable);

  void SetAdCompletedStepReached(AdCompletedStepReached) override {}
  void SendAppEventAdWatchingFunnel(int beforeLife, AdCompletedStepReached step) override {
    ReportAdFunnel(beforeLife, step);
  }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnEventOK() override;
  void OnEventClose() override;
  void MovePartyTimeGauge() override;

 private:
  void InitBg();
  Routine CoTrophyAnimation();
  Routine GameClearScoreAnimation(int score);
  Routine waitGetStarEffect(float delay, int starCount);
  Routine waitIdleStarEffect(float delay, int starCount);
  void CreateStarIdleEffect(int starCount);
  void RemoveStarEffect();
  void AddStarEffect(std::string_view templateName, Ref<SceneObject> star);
  Routine SetReward();
  void OpenRewardBoxes();
  void OnNextAdAnswered(bool rewarded);

  Inject<TrophyManager> _trophyManager;
  Inject<DailyQuestManager> _dailyQuestManager;
  Ref<Text> TextScore;
  std::vector<Ref<SceneObject>> ObjsStar, starEffects_;
  Sound GameClearLoopSound;
  int nStartLevel = 0;
  bool _isBonus = false;
  bool _isActiveGetEffStar = true;
  bool buttonsEnabled_ = true;
};

}  // namespace Fizzgrove
