#pragma once

#include <vector>
#include "frame/Prelude.h"

namespace Fizzgrove {

// One point of the streak on the gauge, with the lights that mark it as the present one.
class PartyTimeGaugeCheckPointItem : public Behaviour {
 public:
  void UpdateUI(bool active);
  void PlayLightAnimation();
};

// Shows party time's streak. The level popups and the event's own popup each carry one.
class PartyTimeGauge : public Behaviour {
 public:
  void Configure(const Properties& properties) override;
  void Awake() override;

  void UpdateSlider(int step) { UpdateSlider(step, step); }
  void UpdateSlider(int previousStep, int nextStep);
  void UpdateCheckPointItems(int step);
  void UpdateNextCheckPointItemsWithAnimation();
  // Slides the panel between two heights. It is hidden until the delay is over.
  void PlayUIAnimation(float startY, float endY, float duration, float delay, Action<> startCallback = {},
                       Action<> completeCallback = {});
  void OnInfoButtonClicked();

 private:
  float FillOf(int step) const { return static_cast<float>(step) / static_cast<float>(_gaugeCheckPointItems.size()); }

  Ref<SceneObject> _uiTransform;
  Ref<Image> _slider;
  std::vector<Ref<PartyTimeGaugeCheckPointItem>> _gaugeCheckPointItems;
  int _nextStep = 0;
};

}  // namespace Fizzgrove
