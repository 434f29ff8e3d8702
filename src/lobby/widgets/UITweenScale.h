#pragma once

#include "frame/Prelude.h"

namespace Fizzgrove {

// Catches the eye with a few quick wobbles and a rest, each time it is enabled. Every field is an attribute.
class UITweenScale : public Behaviour {
 public:
  float duration = 0.05f;  // Of one swing.
  float delay = 1;
  int internalLoopCount = 2;
  bool loop = false;
  Vec2 scaleOrigin{1}, scaleDiff{0.1f};

  void Configure(const Properties& properties) override;
  void OnEnable() override;
  void OnDisable() override { sequence_.Kill(); }

 private:
  Tween sequence_;
};

}  // namespace Fizzgrove
