#pragma once

#include "events/quests/DailyQuestWrapper.h"
#include "frame/Prelude.h"

namespace Fizzgrove {

class DailyQuestRewardItemUI;

// The toast that drops from the top of the screen when a quest is finished. Its template has the same name.
class DailyQuestAlert : public Behaviour {
 public:
  void Configure(const Properties& properties) override;
  void Awake() override { object()->SetActive(false); }

  void Show();
  void SetUI(const DailyQuestWrapper& quest);
  void Hide();
  void OnClickGo();

 private:
  Tween SlideTo(float y);

  Ref<SceneObject> _rectTrContainer, _objectRewardCoupon;
  Ref<Image> _imgMission;
  Ref<Text> _texCouponPoint;
  Ref<DailyQuestRewardItemUI> _rewardItemUI;
};

}  // namespace Fizzgrove
