#pragma once

#include <vector>

#include "frame/Prelude.h"

namespace Fizzgrove {

// Two figures drawn as pictures, such as the 2 and the 3 of "board 2 of 3". Attribute: digits, from 1 on.
class InGameTextDepth : public Behaviour {
 public:
  void SetNumber(int currentNumber, int maxNumber) {
    SRCurrentNumber->SetSprite(SpritesNumberFont.at(currentNumber - 1));
    SRMaxNumber->SetSprite(SpritesNumberFont.at(maxNumber - 1));
  }

  void Configure(const Properties& properties) override {
    properties.Read("digits", SpritesNumberFont);
    SRCurrentNumber = Require<SpriteRenderer>("Current");
    SRMaxNumber = Require<SpriteRenderer>("Max");
  }

 private:
  std::vector<const Sprite*> SpritesNumberFont;
  Ref<SpriteRenderer> SRCurrentNumber, SRMaxNumber;
};

}  // namespace Fizzgrove
