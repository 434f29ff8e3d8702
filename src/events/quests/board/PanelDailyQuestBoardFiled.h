#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// One field of the quest board, lit once the bear has reached it. Attributes: spriteOn, spriteOff.
class PanelDailyQuestBoardFiled : public Behaviour {
 public:
  void Configure(const Properties& properties) override {
    properties.Read("spriteOn", _spriteOn);
    properties.Read("spriteOff", _spriteOff);
  }

  void SetOnOff(bool on) { Get<Image>()->SetSprite(on ? _spriteOn : _spriteOff); }

 private:
  const Sprite* _spriteOn = nullptr;
  const Sprite* _spriteOff = nullptr;
};

}  // namespace Fizzgrove
