#pragma once

#include "ui/UIManager.h"

namespace Fizzgrove {

// Makes the canvas on its object follow the UIManager's reference resolution.
class DynamicCanvasScaler : public Behaviour {
 public:
  void Awake() override {
    SetReference(UIManager::Instance().referenceResolution);
    UIManager::Instance().eventChangeResolution.Add({this, &DynamicCanvasScaler::SetReference});
  }

 private:
  void SetReference(Vec2 resolution) const { Get<Canvas>()->referenceResolution = resolution; }
};

}  // namespace Fizzgrove
