#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// Scales the particle systems at and below its object, which are designed for a screen of 2:3, to the screen's shape.
class UIEffectScaler : public Behaviour {
 public:
  void OnEnable() override {
    const Vec2 screen = Screen::Size();
    const float scale = std::min(screen.x, screen.y) * 960 / (std::max(screen.x, screen.y) * 640);
    for (const auto particles : object()->GetAllInChildren<ParticleSystem>()) particles->object()->SetLocalScale(scale);
  }
};

}  // namespace Fizzgrove
