#pragma once

#include <array>
#include <optional>
#include <vector>

#include "frame/Prelude.h"
#include "level/MovingDirection.h"
#include "level/parts/MapDataMovingSlot.h"
#include "level/parts/MapDataRotationSlot.h"

namespace Fizzgrove {

// A place on the board that can hold a part: the button "Spot", and the picture "Selected" of the part that is there.
class MapToolPartButton : public Behaviour {
 public:
  BoardPosition position;

  bool IsSelected() const { return RectTSelectedGroup->ActiveSelf(); }
  void Deselect() { RectTSelectedGroup->SetActive(false); }
  void SetClickable(bool clickable) { spot_->SetActive(clickable); }

  void Configure(const Properties& properties) override;

 protected:
  Ref<SceneObject> RectTSelectedGroup;

 private:
  Ref<SceneObject> spot_;
};

// Stands on the top-left cell of a moving part.
class MapToolMovingButton : public MapToolPartButton {
 public:
  void Select(MovingDirection direction, int sizeWidth, int sizeHeight, int moveCount);

  void Configure(const Properties& properties) override;

 private:
  Ref<SceneObject> SelectedBackPanel, RectTDirectionGroup, arrow_;
  Vec2 orgDirectionSizeDelta{0};
};

// Stands on the centre of a rotating part: a cell, or for even sizes the grid point at a cell's lower left.
class MapToolRotationButton : public MapToolPartButton {
 public:
  enum class ButtonPositionType { Cell, Grid };
  ButtonPositionType positionType = ButtonPositionType::Cell;

  void Select(int size, bool isRotationClockwise);
};

// The moving and rotating parts over the board. While a sub-menu offers a shape, every place where it fits has a button
// that adds such a part, and every part has one that removes it.
class MapToolBoardParts : public Behaviour {
 public:
  struct MovingShape {
    MovingDirection direction = MovingDirection::Right;
    int sizeWidth = 1;
    int sizeHeight = 1;
    int movingCount = 2;
  };
  struct RotationShape {
    int size = 2;
    bool isClockwise = true;
  };

  void ShowEnableMovingButton(const MovingShape& shape);
  void ShowEnableRotationButton(const RotationShape& shape);
  void HideMovingButton();
  void HideRotationButton();
  // Shows the parts of the board under edit.
  void Refresh();

  void Awake() override;

 private:
  void InitMovingButton();
  void InitRotationButton(MapToolRotationButton::ButtonPositionType type);
  void RefreshMovingButton(MapToolMovingButton& button) const;
  void RefreshRotationButton(MapToolRotationButton& button) const;
  void OnSelectMovingSlot(const MapToolMovingButton& button);
  void OnSelectRotationSlot(const MapToolRotationButton& button);

  std::optional<MovingShape> movingShape_;
  std::optional<RotationShape> rotationShape_;
  std::vector<Ref<MapToolMovingButton>> movingButtons_;
  std::vector<Ref<MapToolRotationButton>> rotationButtons_;
};

}  // namespace Fizzgrove
