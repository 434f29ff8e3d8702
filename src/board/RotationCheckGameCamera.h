#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// Fits the main camera to the way that the screen is held. Its sizes suit a world measured in cells, so it does not
// belong on the board's camera, whose world is measured in pixels.
class RotationCheckGameCamera : public Behaviour {
 public:
  static constexpr float kPortraitSize = 5.7f;
  static constexpr float kLandscapeSize = 3.4f;

  void Update() override {
    const Ref<Camera> camera = Camera::Main();
    const bool hasPortraitSize = std::abs(camera->OrthographicSize() - kPortraitSize) < 1e-3f;
    const bool isPortrait = Screen::Height() >= Screen::Width();
    if (isPortrait != hasPortraitSize) camera->SetOrthographicSize(isPortrait ? kPortraitSize : kLandscapeSize);
  }
};

}  // namespace Fizzgrove
