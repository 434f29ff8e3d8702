#pragma once

#include <vector>
#include "events/quests/PanelDailyQuest.h"

namespace Fizzgrove {

class PanelDailyQuestBoardFiled;

// The tab with the trail of 26 fields. The manager has settled and saved a move before the bear takes its first step;
// this only plays it.
class PanelDailyQuestBoard : public PanelDailyQuest {
 public:
  void Awake() override;
  void OnEnable() override { RefreshUI(); }

  void RefreshUI();
  void UpdateBoard(int field);
  // Within the trail.
  Vec2 GetBearPosByField(int field) const;

  void OnClickMoveBear();
  void OnClickShowPreviewReward();
  void OnClickClosePreviewReward() { Require("Preview")->SetActive(false); }
  void OnClickOpenHelp();
  void OnClickClosePreIntroduce();

 private:
  void SetMoving(bool moving);
  Routine CoMoveBear(int beforePoint, int startPos, int moveCount);
  void StepTo(int field);
  Routine Arrive();

  std::vector<Ref<PanelDailyQuestBoardFiled>> _fileds;
  Ref<SceneObject> _objectBear;
  Ref<Text> _texMyPoint;
};

}  // namespace Fizzgrove
