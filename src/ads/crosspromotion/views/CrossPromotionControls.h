#pragma once

#include "ads/crosspromotion/views/CrossPromotionVideoPlayer.h"

// The small parts of a full-screen view. They may be used before they have woken.
namespace Kestrel::CrossPromotion {

// Fills its image "Fill".
class CrossPromotionGaugeUI : public Behaviour {
 public:
  void UpdateGauge(float value) { _fill->fillAmount = Clamp01(value); }
  void EnableUI(bool enable) { object()->SetActive(enable); }

  void Configure(const Properties&) override { _fill = Require<Image>("Fill"); }

 private:
  Ref<Image> _fill;
};

// Mutes the view's video, and shows "SoundOn" or "SoundOff" to match.
class CrossPromotionSoundButton : public Behaviour {
 public:
  void SetMute(bool mute) {
    Require("SoundOn")->SetActive(!mute);
    Require("SoundOff")->SetActive(mute);
    player->SetDirectAudioMute(mute);
  }
  void ToggleSound() { SetMute(!player->GetDirectAudioMute()); }
  void EnableUI(bool enable) { object()->SetActive(enable); }

  Ref<CrossPromotionVideoPlayer> player;
};

}  // namespace Kestrel::CrossPromotion
