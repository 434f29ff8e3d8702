#pragma once

#include "tools/maptool/board/MapToolBoardParts.h"

// The two sub-menus of the slot tab. Each sets the shape of the next part, and offers it on the board while it is
// shown.
namespace Fizzgrove {

class MapToolMainMenuSlotSubMenuMoving : public Behaviour {
 public:
  void Configure(const Properties& properties) override;
  void OnEnable() override { Refresh(); }
  void OnDisable() override;

 private:
  void Refresh();

  MapToolBoardParts::MovingShape shape_;
  Ref<Text> TextMovingCount;
};

class MapToolMainMenuSlotSubMenuRotation : public Behaviour {
 public:
  void Configure(const Properties& properties) override;
  void OnEnable() override { Refresh(); }
  void OnDisable() override;

 private:
  void Refresh();

  MapToolBoardParts::RotationShape shape_;
};

}  // namespace Fizzgrove
