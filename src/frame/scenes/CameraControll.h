#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// On a screen taller than 9:16, keeps the camera on its object to a centred band of that shape.
class CameraControll : public Behaviour {
 public:
  static constexpr float targetAspect = 0.5625f;

  void Start() override {
    Rect& viewport = Get<Camera>()->viewport;
    viewport.height = Screen::Size().x / Screen::Size().y / targetAspect;
    viewport.y = (1 - viewport.height) / 2;
  }
};

}  // namespace Fizzgrove
