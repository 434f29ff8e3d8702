#pragma once

#include "frame/SingletonBehaviour.h"

namespace Fizzgrove {

// The layer of full-screen celebrations. It is shown while at least one of them runs.
class UIOverlayEffectManager : public SingletonBehaviour<UIOverlayEffectManager> {
 public:
  void ShowEffectRibbonFireworks();
  void StartEffect();
  void EndEffect();
  void Reset();

  void Start() override { Reset(); }

 private:
  Routine RibbonFireworks();

  int showObjCount = 0;
};

}  // namespace Fizzgrove
