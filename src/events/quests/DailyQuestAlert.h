#pragma once

#include "events/quests/DailyQuestWrapper.h"
#include "frame/Prelude.h"

namespace Fizzgrove {

class DailyQuestRewardItemUI;

// The toast that drops from the top of the screen when a quest is finished. Its template has the same name. It never
// hides the title or a button of an open popup: it waits out of sight while one lies where it would show or a popup
// still zooms in, and steps aside when one opens there, for as long as it stays there; only the seconds in sight count
// towards its stay.
class DailyQuestAlert : public Behaviour {
 public:
  void Configure(const Properties& properties) override;
  void Awake() override { object()->SetActive(false); }
  void Update() override;

  void Show();
  void SetUI(const DailyQuestWrapper& quest);
  void Hide();
  void OnClickGo();

 private:
  enum class Stage { Waiting, Shown, Leaving };

  float ShownY() const;
  bool PlaceIsClear() const;
  Tween SlideTo(float y, float seconds);

  Ref<SceneObject> _rectTrContainer, _objectRewardCoupon;
  Ref<Image> _imgMission;
  Ref<Text> _texCouponPoint;
  Ref<DailyQuestRewardItemUI> _rewardItemUI;
  Stage stage_ = Stage::Leaving;
  float secondsShown_ = 0;
};

}  // namespace Fizzgrove
